/*
 * Paints the table's pictures from the text of their names. The texture registry picks a provider
 * by the name's first part and passes it the rest as the key; a key that cannot be read gives an
 * empty bitmap. Cards, backs and shadows take their size from one shared value, which
 * SetTableCardPixels changes before it drops the cached pictures, whereas plates and bubbles carry
 * their size in the key.
 */
#include "scenes/table_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/card.h"
#include "engine/card_data.h"
#include "foundation/art/card_back_art.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/font_lookup.h"
#include "foundation/art/table_felt_art.h"
#include "foundation/art/widget_art.h"
#include "platform/render/texture_registry.h"
#include "table/panel_art.h"
#include "table/table_collection.h"
#include "table/table_controller.h"
#include "table/table_effects_art.h"

namespace scenes {

namespace {

namespace art = foundation::art;

// The 1x card of the art, used until the table tells its real size.
glm::ivec2& CardPixels() {
    static glm::ivec2 pixels{140, 196};
    return pixels;
}

// Blur of the card shadow in painted pixels, relative to the card width.
int ShadowBlur(int cardWidth) {
    // A card 140 pixels wide gets a blur of 10, one of 60 pixels gets 4.
    return std::max(2, cardWidth / 14);
}

// Needs both numbers, from 1 to 4096: "300x108" passes, "axb" fails to scan and "0x10" scans as 0
// and 10 and is refused. The upper limit bounds the bitmap a name can ask for. `w` and `h` may
// already be written when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2) return false;
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// "SA", "H10", "D2": the record text of a card.
bool ParseCard(const std::string& text, engine::CardData& card) {
    if (text.size() < 2) return false;
    for (int s = 1; s <= 4; ++s) {
        const auto suit = static_cast<engine::Suits>(s);
        // The suit is exactly one character and everything after it must be the rank, so "H10"
        // splits into "H" and "10". With "X9" no suit matches and `card` is left untouched.
        if (engine::Card::SuitToString(suit) != text.substr(0, 1)) continue;
        for (int r = 2; r <= 14; ++r) {
            const auto rank = static_cast<engine::Ranks>(r);
            if (engine::Card::RankToString(rank) == text.substr(1)) {
                card = engine::CardData(suit, rank);
                return true;
            }
        }
    }
    return false;
}

// The art's own suit and rank carry the engine's values.
art::CardIndex IndexOf(const engine::CardData& card) {
    // One suit and one rank are compared at compile time; the casts below rely on the other values
    // lining up as well.
    static_assert(static_cast<int>(art::Suits::SPADES) == static_cast<int>(engine::Suits::SPADES));
    static_assert(static_cast<int>(art::Ranks::ACE) == static_cast<int>(engine::Ranks::ACE));
    return art::CardIndex(static_cast<art::Suits>(card.Suit), static_cast<art::Ranks>(card.Rank));
}

// Text that does not start with a number, or a number too big for int, gives design 0 instead of
// an exception. Digits followed by other text still count, so "3a" gives 3.
int ParseId(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// "<design>/<card>"
platform::Bitmap PaintFront(const std::string& key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return {};
    // Only a starting value: the face is painted after ParseCard has replaced it.
    engine::CardData card(engine::Suits::SPADES, engine::Ranks::ACE);
    if (!ParseCard(key.substr(slash + 1), card)) return {};
    // Kept between calls so that all the faces share one font lookup.
    static art::FontLookup fonts;
    art::CardFaceArt painter(fonts);
    const glm::ivec2 px = CardPixels();
    return painter.Paint(IndexOf(card), art::FrontStyleForId(ParseId(key.substr(0, slash))), px.x,
                         px.y);
}

// "<design>"
platform::Bitmap PaintBack(const std::string& key) {
    const glm::ivec2 px = CardPixels();
    return art::CardBackArt::Paint(art::BackDesignForId(ParseId(key)), px.x, px.y);
}

platform::Bitmap PaintShadow(const std::string&) {
    const glm::ivec2 px = CardPixels();
    return art::CardBackArt::PaintShadow(px.x, px.y, ShadowBlur(px.x), 0.5f);
}

// "<origin|skin>/<landscape|portrait>": the original wooden bar, or the bar of the skin in use.
platform::Bitmap PaintHeader(const std::string& key,
                             const platform::WeakRef<table::TableController>& background) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return {};
    const std::string which = key.substr(0, slash);
    const bool landscape = key.substr(slash + 1) == "landscape";
    // Stays 0 for the original bar, and also when the collection has no current item.
    int id = 0;
    if (which == "skin") {
        // Looked up at each painting rather than at registration, so the bar follows the skin in
        // use at that moment; once the controller is gone the default collection answers.
        const table::TableController* shown = background.Get();
        const table::ITableCollection* collection =
            shown != nullptr ? shown->Collection() : &table::DefaultTableCollection::Instance();
        const table::ITableItem* item =
            collection != nullptr ? collection->GetCurrentItem() : nullptr;
        id = item != nullptr ? item->id() : 0;
    }
    const art::TableDesign& design = art::TableDesignForId(id);
    return landscape ? art::TableFeltArt::PaintHeaderBar(design, 1920, 132)
                     : art::TableFeltArt::PaintHeaderBar(design, 1080, 168);
}

// "<us|them>/<w>x<h>"
platform::Bitmap PaintPlate(const std::string& key) {
    const std::size_t slash = key.find('/');
    int w = 0, h = 0;
    // The slash is tested first because npos + 1 wraps to 0, which would hand the whole key to
    // ParseSize.
    if (slash == std::string::npos || !ParseSize(key.substr(slash + 1), w, h)) return {};
    const art::PlateSide side =
        key.substr(0, slash) == "us" ? art::PlateSide::Us : art::PlateSide::Them;
    return art::WidgetArt::PaintScorePlate(side, w, h);
}

// "<down|up|left|right>/<w>x<h>"
platform::Bitmap PaintBubble(const std::string& key) {
    const std::size_t slash = key.find('/');
    int w = 0, h = 0;
    if (slash == std::string::npos || !ParseSize(key.substr(slash + 1), w, h)) return {};
    const std::string tail = key.substr(0, slash);
    // An unknown direction is painted with the tail down.
    const art::TailSide side = tail == "up"      ? art::TailSide::Up
                               : tail == "left"  ? art::TailSide::Left
                               : tail == "right" ? art::TailSide::Right
                                                 : art::TailSide::Down;
    return art::WidgetArt::PaintBidBubble(side, w, h);
}

std::string SizeText(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

}  // namespace

void RegisterTableArt(platform::WeakRef<table::TableController> background) {
    // The registry may have been cleared since (tests): registering again is cheap.
    using platform::TextureRegistry;
    TextureRegistry::RegisterProvider("card_front", PaintFront);
    TextureRegistry::RegisterProvider("card_back", PaintBack);
    TextureRegistry::RegisterProvider("card_shadow", PaintShadow);
    // The lambda holds a weak reference, so the registration does not keep the table's controller
    // alive.
    TextureRegistry::RegisterProvider("table_header", [background](const std::string& key) {
        return PaintHeader(key, background);
    });
    TextureRegistry::RegisterProvider("score_plate", PaintPlate);
    TextureRegistry::RegisterProvider("bid_bubble", PaintBubble);
    table::TableEffectsArt::Register();
    table::PanelArt::EnsureRegistered();
}

void SetTableCardPixels(glm::vec2 cardUnits, float unitsToPixels) {
    // Cards of 119 by 167 units at a scale of 0.5 give 59.5 by 83.5, rounded to 60 by 84. Both
    // pairs of limits, 40 by 56 and 400 by 560, have the 5 to 7 shape of the default 140 by 196.
    const glm::ivec2 wanted(
        std::clamp(static_cast<int>(std::lround(cardUnits.x * unitsToPixels)), 40, 400),
        std::clamp(static_cast<int>(std::lround(cardUnits.y * unitsToPixels)), 56, 560));
    glm::ivec2& current = CardPixels();
    // Small changes are not worth repainting 52 faces for.
    if (std::abs(wanted.x - current.x) * 10 < current.x) return;
    current = wanted;
    // These names do not contain the pixel size, so without this the pictures cached at the old
    // size would go on being used. The new size is stored first, for the repaint to read.
    platform::TextureRegistry::Invalidate("card_front");
    platform::TextureRegistry::Invalidate("card_back");
    platform::TextureRegistry::Invalidate("card_shadow");
}

glm::ivec2 TableCardPixels() {
    return CardPixels();
}

std::string ScorePlateSprite(bool us, glm::ivec2 size) {
    // Has to match what PaintPlate reads: true with 300 by 108 gives "score_plate/us/300x108".
    return std::string("score_plate/") + (us ? "us/" : "them/") + SizeText(size);
}

std::string BidBubbleSprite(const std::string& tail, glm::ivec2 size) {
    return "bid_bubble/" + tail + "/" + SizeText(size);
}

}  // namespace scenes
