/*
 * Creates the intro's two team panels and its marker objects, then stores them in the intro
 * handler, which is the only state kept between calls. Build makes the objects once and finishes
 * through FollowPlates, which copies the plates' current geometry and can be run again after a
 * layout change. Pictures are requested by name: a plate's size is written into a sprite key, and
 * the painter registered for the prefix parses that key back into a side and pixel dimensions. The
 * key writer and the parser must therefore agree on the format.
 */
#include "table/team_intro_views.h"

#include <string>

#include <glm/vec2.hpp>

#include "foundation/art/widget_art.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "table/spades_start_anim_handler.h"

namespace table {

namespace art = foundation::art;

namespace {

constexpr const char* kArtPrefix = "teamintro";
constexpr const char* kProbeKey = "probe";

// "us/300x90" -> us, 300, 90.
bool ParseKey(const std::string& key, bool& us, int& w, int& h) {
    const std::size_t slash = key.find('/');
    // The search starts at the slash, so an x in the side name can't be taken for the size
    // separator. For "us/300x90" the slash is at 2 and the x at 6, which gives "300" and "90".
    const std::size_t x = key.find('x', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || x == std::string::npos) return false;
    const std::string side = key.substr(0, slash);
    if (side != "us" && side != "them") return false;
    us = side == "us";
    // stoi throws on text without a leading number and on values too large for an int; both count
    // as a malformed key.
    try {
        w = std::stoi(key.substr(slash + 1, x - slash - 1));
        h = std::stoi(key.substr(x + 1));
    } catch (...) {
        return false;
    }
    // Zero and negative sizes are refused, and the upper bound limits how large a bitmap one key
    // can request.
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// Receives the key without its prefix. A malformed key yields an empty bitmap.
platform::Bitmap PaintIntroArt(const std::string& key) {
    // A real pixel lets RegisterArt's lookup succeed once this painter is registered.
    if (key == kProbeKey) return platform::Bitmap::Create(1, 1);
    bool us = true;
    int w = 0;
    int h = 0;
    if (!ParseKey(key, us, w, h)) return {};
    return art::WidgetArt::PaintScorePlate(us ? art::PlateSide::Us : art::PlateSide::Them, w, h);
}

// The key holds whole units, cut rather than rounded: 300.7 by 90.2 becomes "us/300x90", while the
// sprite keeps the exact size.
platform::SpritePtr PlateSprite(bool us, glm::vec2 size) {
    return platform::MakeSprite(std::string(kArtPrefix) + "/" + (us ? "us" : "them") + "/" +
                                    std::to_string(static_cast<int>(size.x)) + "x" +
                                    std::to_string(static_cast<int>(size.y)),
                                size);
}

// A panel made by PanelBehind put in its plate's place, at the plate's size.
void MatchPlate(platform::RectTransform* rt, const platform::RectTransform* plate, bool us) {
    rt->SetAnchors(plate->anchorMin(), plate->anchorMax());
    rt->SetPivot(plate->pivot());
    rt->SetSizeDelta(plate->sizeDelta());
    rt->SetAnchoredPosition(plate->anchoredPosition());
    // The size delta equals the size only when the anchors coincide, so the resolved rect is
    // preferred and the delta serves while the rect has no width.
    const glm::vec2 size = plate->rect().width > 0.0f
                               ? glm::vec2(plate->rect().width, plate->rect().height)
                               : plate->sizeDelta();
    if (auto* image = rt->gameObject()->GetComponent<platform::Image>())
        image->SetSprite(PlateSprite(us, size));
    platform::GameObject* label = rt->gameObject()->Find("Label");
    // The caption scales with the plate: a height of 90 gives 40.5, cut to font size 40.
    if (auto* caption = label != nullptr ? label->GetComponent<platform::Text>() : nullptr)
        caption->SetFontSize(static_cast<int>(size.y * 0.45f));
}

// A panel in the plate's place, drawn just behind it.
platform::RectTransform* PanelBehind(platform::RectTransform* plate, const char* name, bool us,
                                     const char* label, platform::GameObject** labelObject) {
    platform::GameObject* go =
        platform::GameObject::Create(name, plate->gameObject()->parent(), true);
    platform::RectTransform* rt = go->rectTransform();
    // Taking the plate's own index pushes the plate one place later, so it draws over the panel.
    rt->SetSiblingIndex(plate->GetSiblingIndex());
    go->AddComponent<platform::Image>()->SetRaycastTarget(false);

    platform::GameObject* text = platform::GameObject::Create("Label", go, true);
    platform::RectTransform* tr = text->rectTransform();
    // Stretched over the panel, the label follows its size, leaving only the font size to be
    // recomputed.
    tr->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    tr->SetSizeDelta({0.0f, 0.0f});
    auto* caption = text->AddComponent<platform::Text>();
    caption->SetText(label);
    caption->SetFontStyle(platform::Text::FontStyle::Bold);
    caption->SetAlignment(platform::TextAnchor::MiddleCenter);
    caption->SetRaycastTarget(false);
    text->SetActive(false);
    *labelObject = text;
    // Shown by the intro only: a table that opens without one (a resumed hand) has the plates,
    // and in the tutorial, where the plate of THEM stays hidden, an empty panel would show.
    go->SetActive(false);
    // Must come after the image and the label are added, since it looks both up to set the sprite
    // and font size.
    MatchPlate(rt, plate, us);
    return rt;
}

}  // namespace

void TeamIntroViews::RegisterArt() {
    const std::string probe = std::string(kArtPrefix) + "/" + kProbeKey;
    // Resolving the probe shows whether the painter is present, so repeated calls don't register
    // it twice, and a cleared registry gets it back.
    if (platform::TextureRegistry::Resolve(probe) == nullptr)
        platform::TextureRegistry::RegisterProvider(kArtPrefix, PaintIntroArt);
}

void TeamIntroViews::Build(SpadesStartAnimHandler* intro, platform::GameObject* tableCentre,
                           platform::RectTransform* usPlate, platform::RectTransform* themPlate,
                           std::optional<glm::vec2> leftStart,
                           std::optional<glm::vec2> rightStart) {
    // With any of the four missing, nothing is created and the intro is left untouched. Each
    // successful call creates new objects, so a later layout change belongs to FollowPlates.
    if (intro == nullptr || tableCentre == nullptr || usPlate == nullptr || themPlate == nullptr)
        return;
    RegisterArt();
    intro->blueTeamPanel =
        PanelBehind(usPlate, "BlueTeamPanel", true, "US", &intro->blueObjectText);
    intro->redTeamPanel =
        PanelBehind(themPlate, "RedTeamPanel", false, "THEM", &intro->redObjectText);

    platform::GameObject* middle = platform::GameObject::Create("IntroPanelPos", tableCentre, true);
    intro->panelPos = middle->rectTransform();
    // Both start points are children of the middle object, so their positions are offsets from the
    // table's centre.
    intro->playerLeftPos = platform::GameObject::Create("IntroLeftPos", middle, true)->transform();
    intro->playerRightPos =
        platform::GameObject::Create("IntroRightPos", middle, true)->transform();
    // These must be set before FollowPlates, which reads the plates back from the intro and
    // returns early without them.
    intro->usScoreObj = usPlate->gameObject();
    intro->themScoreObj = themPlate->gameObject();
    FollowPlates(intro, leftStart, rightStart);
}

void TeamIntroViews::FollowPlates(SpadesStartAnimHandler* intro, std::optional<glm::vec2> leftStart,
                                  std::optional<glm::vec2> rightStart) {
    // A null intro turns both objects null, so the single check below covers it before any panel
    // is read.
    platform::GameObject* usObject = intro != nullptr ? intro->usScoreObj : nullptr;
    platform::GameObject* themObject = intro != nullptr ? intro->themScoreObj : nullptr;
    if (usObject == nullptr || themObject == nullptr || intro->blueTeamPanel == nullptr ||
        intro->redTeamPanel == nullptr)
        return;
    const platform::RectTransform* usPlate = usObject->rectTransform();
    const platform::RectTransform* themPlate = themObject->rectTransform();
    MatchPlate(intro->blueTeamPanel, usPlate, true);
    MatchPlate(intro->redTeamPanel, themPlate, false);
    // The name buttons start at the sides of the large panel.
    const float side = usPlate->sizeDelta().x * 0.9f + 40.0f;
    // For a plate 300 wide, side is 300 * 0.9 + 40 = 310, so the default starts are 310 units left
    // and right of the middle.
    if (auto* left = intro->playerLeftPos->gameObject()->rectTransform())
        left->SetAnchoredPosition(leftStart.value_or(glm::vec2(-side, 0.0f)));
    if (auto* right = intro->playerRightPos->gameObject()->rectTransform())
        right->SetAnchoredPosition(rightStart.value_or(glm::vec2(side, 0.0f)));
    // The size is part of the sprite's key, so the sprites are made anew whenever the plates may
    // have been resized.
    intro->usSprite = PlateSprite(true, usPlate->sizeDelta());
    intro->usReplacement = intro->usSprite;
    intro->themSprite = PlateSprite(false, themPlate->sizeDelta());
    intro->themReplacemet = intro->themSprite;
}

}  // namespace table
