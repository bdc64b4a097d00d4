/*
 * Maps paths under "custom/" to sprites named by the keys that the table, deck and customization
 * art paint from. A path is split at its slashes, its design number is checked against the art's
 * own list of designs, and the sprite key is built from the same text. A path that fails a check
 * yields null or an empty sheet, so a caller can probe for a picture without an error.
 */
#include "menus/skin_resources.h"

#include <charconv>
#include <optional>

#include "engine/card_data.h"
#include "foundation/art/card_back_art.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/table_felt_art.h"
#include "menus/modification_art.h"

namespace menus {

namespace {

// The whole text has to be the number: "12" gives 12, while "", "12a" and " 12" give nothing,
// since from_chars skips no spaces and ptr must reach the end.
std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// Keeps Load from making a sprite key for a design the art does not list.
bool HasTable(int id) {
    for (const auto& d : foundation::art::TableDesigns())
        if (d.id == id) return true;
    return false;
}

bool HasBack(int id) {
    for (const auto& d : foundation::art::BackDesigns())
        if (d.id == id) return true;
    return false;
}

bool HasFront(int id) {
    for (const auto& d : foundation::art::FrontDesigns())
        if (d.id == id) return true;
    return false;
}

// "custom/a/b/c" -> {"a", "b", "c"}; empty when the path is not under "custom/".
std::vector<std::string> Parts(const std::string& path) {
    static const std::string root = "custom/";
    if (path.compare(0, root.size(), root) != 0) return {};
    std::vector<std::string> parts;
    std::size_t begin = root.size();
    // The bound includes path.size() so that a trailing slash still yields its empty last part:
    // "custom/backs/" gives {"backs", ""}, which ParseNumber then refuses.
    while (begin <= path.size()) {
        const std::size_t slash = path.find('/', begin);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(begin, end - begin));
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return parts;
}

}  // namespace

std::string SkinResources::Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        // Skipping empty parts avoids doubled slashes: {"custom", "", "backs"} gives
        // "custom/backs".
        if (part.empty()) continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

platform::SpritePtr SkinResources::Load(const std::string& path) {
    const std::vector<std::string> parts = Parts(path);
    // A bare "custom/" splits into one empty part, so parts[1] may be read only after this check.
    if (parts.size() < 2) return nullptr;
    const std::string& kind = parts[0];
    // Previews and avatars are painted by the customization's own art.
    if (ModificationArt::Knows(path)) return platform::MakeSprite(path);
    const std::optional<int> id = ParseNumber(parts[1]);
    if (!id) return nullptr;
    // The table and the deck paint these already, at the size they show.
    if (kind == "tables" && parts.size() == 3 && HasTable(*id) &&
        (parts[2] == "portrait" || parts[2] == "landscape"))
        return platform::MakeSprite("table/" + parts[1] + "/" + parts[2]);
    if (kind == "backs" && parts.size() == 2 && HasBack(*id))
        return platform::MakeSprite("card_back/" + parts[1]);
    return nullptr;
}

std::vector<SkinResources::SheetSprite> SkinResources::LoadSheet(const std::string& path) {
    const std::vector<std::string> parts = Parts(path);
    if (parts.size() != 2 || parts[0] != "fronts") return {};
    const std::optional<int> id = ParseNumber(parts[1]);
    if (!id || !HasFront(*id)) return {};
    // The letters run in step with the loops below: index 0 is the two and index 12 the ace.
    static const char kRankLetters[] = "23456789TJQKA";
    static const char kSuitLetters[] = "DCHS";  // in the order of engine::Suits
    std::vector<SheetSprite> sheet;
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            // The enum values are offset from the indices: s = 0, r = 0 is suit 1, rank 2, named
            // "2D", and s = 3, r = 12 is suit 4, rank 14, named "AS".
            const engine::CardData card(static_cast<engine::Suits>(s + 1),
                                        static_cast<engine::Ranks>(r + 2));
            // The deck's faces, painted at the size the table shows them.
            sheet.push_back(SheetSprite{
                std::string{kRankLetters[r], kSuitLetters[s]},
                platform::MakeSprite("card_front/" + parts[1] + "/" + card.ToString())});
        }
    }
    return sheet;
}

}  // namespace menus
