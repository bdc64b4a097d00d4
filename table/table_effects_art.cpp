/*
 * Registers the painters that turn names under "effect" and "table" into bitmaps. A painter gets
 * the part of the name after the first slash, so effect/spark arrives as spark and
 * table/2/portrait as 2/portrait. Both painters answer an unknown key with an empty bitmap, which
 * Resolve reports as null.
 */
#include "table/table_effects_art.h"

#include <string>

#include "foundation/art/effect_art.h"
#include "foundation/art/table_felt_art.h"
#include "platform/render/texture_registry.h"

namespace table {

namespace art = foundation::art;

namespace {

const art::Rgba kWhite = art::Rgba::Hex(0xFFFFFF);
const art::Rgba kHintGold = art::Rgba::Hex(0xFFD75A);

// A tiny picture whose presence tells that the painters are still registered (tests clear the
// registry).
const char* const kProbe = "effect/probe";

// Effects are painted white where the images tint them.
platform::Bitmap PaintEffect(const std::string& key) {
    if (key == "probe") return platform::Bitmap::Create(1, 1);
    if (key == "spark") return art::EffectArt::PaintSpark(64, kWhite);
    if (key == "star") return art::EffectArt::PaintStar(64, kWhite);
    if (key == "coin") return art::EffectArt::PaintCoin(128);
    // The 14 is added on every side: 140 + 2 * 14 = 168 wide and 196 + 2 * 14 = 224 high.
    if (key == "hint_glow") return art::EffectArt::PaintHintGlow(140, 196, 14, kHintGold);
    return {};
}

// "<id>/landscape" or "<id>/portrait".
platform::Bitmap PaintTable(const std::string& key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return {};
    int id = 0;
    try {
        // stoi throws on text such as x and on a number too large for int; both end as an empty
        // bitmap.
        id = std::stoi(key.substr(0, slash));
    } catch (...) {
        return {};
    }
    const std::string shape = key.substr(slash + 1);
    const art::TableDesign& design = art::TableDesignForId(id);
    if (shape == "landscape") return art::TableFeltArt::PaintFelt(design, 1280, 720);
    if (shape == "portrait") return art::TableFeltArt::PaintFelt(design, 720, 1280);
    return {};
}

}  // namespace

void TableEffectsArt::Register() {
    // The two providers are registered together, so finding the effect probe vouches for the table
    // painter too.
    if (platform::TextureRegistry::Resolve(kProbe) != nullptr) return;
    platform::TextureRegistry::RegisterProvider("effect", PaintEffect);
    platform::TextureRegistry::RegisterProvider("table", PaintTable);
}

}  // namespace table
