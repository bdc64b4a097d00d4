/*
 * Builds the tutorial's tip bubble and its bid dialog as object trees, and paints the bubble's
 * picture on request. A sprite name carries the picture's kind and size; the texture registry
 * hands the part after the prefix to PaintTutorialArt, which reads the size back and paints to it.
 * CreateMessageBubble therefore registers the painter before it names its sprite. The dialog asks
 * for no picture of its own and takes its plates from PanelKit.
 */
#include "table/features/tutorial_views.h"

#include <string>

#include "foundation/art/widget_art.h"
#include "foundation/simple_dialog.h"
#include "foundation/text_handler.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace table {

namespace art = foundation::art;

namespace {

constexpr const char* kArtPrefix = "tutorial";

// The size is cut to whole units: kBubbleSize gives "tutorial/bubble/540x220", of which the
// painter receives "bubble/540x220".
std::string SizedName(const char* kind, glm::vec2 size) {
    return std::string(kArtPrefix) + "/" + kind + "/" + std::to_string(static_cast<int>(size.x)) +
           "x" + std::to_string(static_cast<int>(size.y));
}

// "bubble/520x160" -> kind "bubble", 520, 160.
bool ParseKey(const std::string& key, std::string& kind, int& w, int& h) {
    const std::size_t slash = key.find('/');
    // The search for the x starts at the slash, so a kind that itself holds an x does not split
    // the size in the wrong place.
    const std::size_t x = key.find('x', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || x == std::string::npos) return false;
    kind = key.substr(0, slash);
    try {
        // std::stoi throws when a part holds no number or one too large for an int; the catch
        // turns both into a plain false.
        w = std::stoi(key.substr(slash + 1, x - slash - 1));
        h = std::stoi(key.substr(x + 1));
    } catch (...) {
        return false;
    }
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// A picture that tells whether the provider is still registered (tests clear the registry).
constexpr const char* kProbeKey = "probe";

platform::Bitmap PaintTutorialArt(const std::string& key) {
    // The probe has no slash, so ParseKey would refuse it; it has to be answered before the key is
    // parsed.
    if (key == kProbeKey) return platform::Bitmap::Create(1, 1);
    std::string kind;
    int w = 0;
    int h = 0;
    // A malformed key and an unknown kind both end in an empty bitmap.
    if (!ParseKey(key, kind, w, h)) return {};
    platform::Bitmap s;
    if (kind == "bubble") {
        s = art::WidgetArt::PaintBidBubble(art::TailSide::Down, w, h);
    }
    return s;
}

platform::RectTransform* Rect(platform::GameObject* go) {
    return go->rectTransform();
}

platform::Text* AddLabel(platform::GameObject* parent, const std::string& name,
                         const std::string& text, int size, platform::Color color) {
    platform::GameObject* go = platform::GameObject::Create(name, parent, true);
    auto* label = go->AddComponent<platform::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(platform::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

void TutorialViews::RegisterArt() {
    const std::string probe = std::string(kArtPrefix) + "/" + kProbeKey;
    // Resolving the probe goes through the provider itself, so null means it is not there, and
    // repeated calls do not register it twice.
    if (platform::TextureRegistry::Resolve(probe) == nullptr)
        platform::TextureRegistry::RegisterProvider(kArtPrefix, PaintTutorialArt);
}

platform::GameObject* TutorialViews::CreateMessageBubble(platform::GameObject* parent) {
    RegisterArt();
    platform::GameObject* root = platform::GameObject::Create("TutorialMessage", parent, true);
    platform::RectTransform* rt = Rect(root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The tail's tip sits on the anchor, so the bubble grows out of it.
    rt->SetPivot({0.2f, 0.0f});
    // With the pivot a fifth of the way along, the 540 units of width reach 108 to the left of the
    // anchor and 432 to the right.
    rt->SetSizeDelta(kBubbleSize);
    rt->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* image = root->AddComponent<platform::Image>();
    image->SetSprite(platform::MakeSprite(SizedName("bubble", kBubbleSize), kBubbleSize));
    image->SetRaycastTarget(false);

    platform::Text* label = AddLabel(root, "Text", "", 28, platform::Color32(0x23, 0x27, 0x2E));
    // The body of the bubble is above its tail, which takes a fifth of the height.
    platform::RectTransform* textRect = label->gameObject()->rectTransform();
    textRect->SetAnchors({0.0f, 0.2f}, {1.0f, 1.0f});
    textRect->SetPivot({0.5f, 0.5f});
    textRect->SetAnchoredPosition({0.0f, 0.0f});
    // The label is stretched, so these are margins: 540 - 64 leaves 476 of width, and four fifths
    // of 220 less 36 leaves 140 of height.
    textRect->SetSizeDelta({-64.0f, -36.0f});

    auto* handler = root->AddComponent<foundation::TextHandler>();
    handler->textPro = label;
    PanelKit::OverTheCards(root);
    return root;
}

foundation::SimpleDialog* TutorialViews::CreateBidDialog(platform::GameObject* parent) {
    platform::GameObject* root = PanelKit::Stretch("TutorialBidDialog", parent);
    // The shade is made before the window so that the window, a later sibling, lies on top of it.
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Window", root, kBidWindowSize);
    // Heights count from the body's centre: with h = 520 the title sits at 180 and the button at
    // -165.
    const float h = kBidWindowSize.y;
    PanelKit::Label("Title", body, {kBidWindowSize.x - 80.0f, 80.0f}, {0.0f, h * 0.5f - 80.0f},
                    "Your bid", 56, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Message", body, {kBidWindowSize.x - 120.0f, 200.0f}, {0.0f, 20.0f},
                    "Before play, every player bids the number of tricks they expect to take. "
                    "This hand is good for 4. In this practice hand your partner's tricks count "
                    "for you.",
                    34, PanelKit::kText);
    platform::Button* button =
        PanelKit::MakeButton("BidButton", body, {340.0f, 110.0f}, {0.0f, -h * 0.5f + 95.0f},
                             "Bid 4", PanelKit::kGreen, 48);

    auto* dialog = root->AddComponent<foundation::SimpleDialog>();
    dialog->okButton = button;
    // An action that hides the dialog makes IsActive false, and that is what drops a second press.
    button->onClick().AddPersistentListener([dialog] {
        if (dialog->IsActive()) dialog->ClickedButton();
    });
    // The caller has to activate the object and then call Show before the button answers.
    root->SetActive(false);
    return dialog;
}

}  // namespace table
