/*
 * Draws the customization pictures from shapes and colour tables: design previews, music covers,
 * avatars and cell badges. Register ties the "custom" texture prefix to Paint, which asks Knows
 * whether the path names something drawable and then picks a painter by the kind and id that
 * ParseKey found. Knows and Paint must stay in step, because Paint's last branches rely on Knows
 * having refused everything else. The painters keep no state between calls apart from constant
 * tables and one shared font lookup.
 */
#include "menus/modification_art.h"

#include <SDL.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/art/canvas.h"
#include "foundation/art/card_back_art.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/font_lookup.h"
#include "foundation/art/table_felt_art.h"
#include "foundation/sound_manager.h"
#include "menus/skin_resources.h"
#include "platform/render/texture_registry.h"

namespace menus {

namespace {

namespace art = foundation::art;
using art::Rgba;
using art::Vec2;

// Accepts a whole decimal number and nothing else: "12" gives 12, while "", "12a", "+3" and a
// value too large for int give nullopt. A leading minus is accepted, so callers check the range
// themselves.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Built on first use and then shared by the card faces and the NEW badge.
art::FontLookup& Fonts() {
    static art::FontLookup fonts;
    return fonts;
}

struct Key {
    std::string kind;
    bool preview = false;
    std::string id;
};

// Splits "custom/<kind>/[Previews/]<id>". For example "custom/tables/Previews/3" gives kind
// "tables", preview true and id "3", and "custom/avatars/5" gives preview false. Whether the kind
// and id exist is left to Knows.
std::optional<Key> ParseKey(const std::string& path) {
    static const std::string root = "custom/";
    if (path.compare(0, root.size(), root) != 0) return std::nullopt;
    const std::string rest = path.substr(root.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    Key key;
    key.kind = rest.substr(0, slash);
    std::string tail = rest.substr(slash + 1);
    static const std::string previews = "Previews/";
    if (tail.compare(0, previews.size(), previews) == 0) {
        key.preview = true;
        tail = tail.substr(previews.size());
    }
    // The id must be the last part, so an empty id or a deeper path such as "custom/tables/a/b" is
    // refused.
    if (tail.empty() || tail.find('/') != std::string::npos) return std::nullopt;
    key.id = tail;
    return key;
}

// A name may belong to another sound event, so finding it is not enough; it has to be one of these
// four. A track added here also needs a row in the looks table of PaintMusicPreview, or it is
// drawn with the first row's colours.
bool KnownTrack(const std::string& name) {
    using SE = foundation::SoundManager::SoundEvent;
    const auto se = foundation::SoundManager::FromName(name);
    return se && (*se == SE::Piano || *se == SE::Jazz || *se == SE::Relax || *se == SE::NoMusic);
}

template <class List>
bool HasDesign(const List& list, const std::string& text) {
    // Compared as numbers, so "03" finds design 3.
    const auto id = Number(text);
    if (!id) return false;
    for (const auto& d : list)
        if (d.id == *id) return true;
    return false;
}

// ---- previews -------------------------------------------------------------------------------

platform::Bitmap PaintTablePreview(int id) {
    const art::TableDesign& design = art::TableDesignForId(id);
    const int w = 300, h = 200;
    platform::Bitmap felt = art::TableFeltArt::PaintFelt(design, w, h);
    platform::Bitmap bar = art::TableFeltArt::PaintHeaderBar(design, w, 34);
    felt.BlendFrom(bar, 0, 0);
    // Rounded corners and a thin light rim, like a framed swatch.
    art::Canvas mask(w, h, 2);
    mask.Clear(Rgba(0, 0, 0, 0));
    mask.FillRoundedRect(art::RectF{0, 0, float(w), float(h)}, 18.0f, Rgba(255, 255, 255));
    const platform::Bitmap m = mask.Resolve();
    platform::Bitmap out = platform::Bitmap::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = felt.PixelAt(x, y);
            // Only alpha is scaled and the felt's colour is kept: an opaque pixel under a mask
            // alpha of 128 becomes 255 * 128 / 255 = 128. The product is computed as int, so it
            // does not overflow before the division.
            c.a = static_cast<std::uint8_t>(c.a * m.PixelAt(x, y).a / 255);
            out.SetPixel(x, y, c);
        }
    }
    return out;
}

platform::Bitmap PaintFrontsPreview(int id) {
    const art::FrontStyle style = art::FrontStyleForId(id);
    art::CardFaceArt painter(Fonts());
    const int cw = 120, ch = 168;
    const int w = 300, h = 210;
    platform::Bitmap out = platform::Bitmap::Create(w, h);
    const art::CardIndex cards[] = {
        art::CardIndex(art::Suits::HEARTS, art::Ranks::KING),
        art::CardIndex(art::Suits::DIAMONDS, art::Ranks::TEN),
        art::CardIndex(art::Suits::SPADES, art::Ranks::ACE),
    };
    // A little fan: each card a step right and a touch higher.
    const int xs[] = {14, 90, 166};
    // Cards are 120 wide and 76 apart, so each covers 44 pixels of the one before. The last ends
    // at x 286 of 300 and the first at y 202 of 210, which leaves room for the shadows.
    const int ys[] = {34, 22, 10};
    for (int i = 0; i < 3; ++i) {
        platform::Bitmap shadow = art::CardBackArt::PaintShadow(cw, ch, 6, 0.35f);
        // Drawn just before its own card, so the shadow falls on the card to the left and not on
        // the card that casts it.
        out.BlendFrom(shadow, xs[i] - 6 + 2, ys[i] - 6 + 4);
        out.BlendFrom(painter.Paint(cards[i], style, cw, ch), xs[i], ys[i]);
    }
    return out;
}

platform::Bitmap PaintBackPreview(int id) {
    const int cw = 150, ch = 210;
    // The card at (6, 4) leaves 6 pixels free on the left and right, 4 above and 10 below, with
    // the larger space under it for the shadow.
    platform::Bitmap out = platform::Bitmap::Create(cw + 12, ch + 14);
    out.BlendFrom(art::CardBackArt::PaintShadow(cw, ch, 6, 0.35f), 2, 6);
    out.BlendFrom(art::CardBackArt::Paint(art::BackDesignForId(id), cw, ch), 6, 4);
    return out;
}

platform::Bitmap PaintMusicPreview(const std::string& track) {
    const int w = 240, h = 240;
    struct Look {
        const char* name;
        Rgba top, bottom;
    };
    static const Look looks[] = {
        {"Piano", Rgba::Hex(0x3C5A9A), Rgba::Hex(0x1E2D52)},
        {"Jazz", Rgba::Hex(0xB5652A), Rgba::Hex(0x5C2A12)},
        {"Relax", Rgba::Hex(0x2E8C7A), Rgba::Hex(0x134539)},
        {"NoMusic", Rgba::Hex(0x5E6470), Rgba::Hex(0x2B2F37)},
    };
    // The first row is the fallback when no name matches.
    const Look* look = &looks[0];
    for (const Look& l : looks)
        if (track == l.name) look = &l;
    art::Canvas c(w, h);
    c.Clear(Rgba(0, 0, 0, 0));
    const art::RectF box{6, 6, w - 12.0f, h - 12.0f};
    c.FillSdf(
        box, [&](Vec2 p) { return art::SdRoundedBox(p, box.Center(), box.Half(), 26.0f); },
        [&](Vec2 p) { return art::Mix(look->top, look->bottom, (p.y - box.y) / box.h); });
    const Rgba ink = Rgba::Hex(0xFFE7A8);
    // A pair of beamed eighth notes.
    c.FillEllipse(Vec2(86, 134), Vec2(22, 16), ink);
    c.FillEllipse(Vec2(156, 120), Vec2(22, 16), ink);
    // The second note is the first moved 70 right and 14 up. The beam below rises by the same 14
    // from its left end to its right, so it stays parallel to the line through the notes.
    c.Line(Vec2(105, 130), Vec2(105, 52), 9, ink);
    c.Line(Vec2(175, 116), Vec2(175, 38), 9, ink);
    c.FillPolygon({Vec2(101, 48), Vec2(179, 34), Vec2(179, 56), Vec2(101, 70)}, ink);
    // Made a std::string so that the text is compared; two char pointers would be compared by
    // address.
    if (std::string(look->name) == "NoMusic")
        c.Line(Vec2(56, 40), Vec2(196, 160), 12, Rgba::Hex(0xE05555));
    // The track's name is the cell's own label, sharp at every size.
    return c.Resolve();
}

// ---- avatars --------------------------------------------------------------------------------

struct AvatarLook {
    Rgba background;
    Rgba skin;
    Rgba hair;
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 bald, 4 curly, 5 cap
    bool glasses;
    bool beard;
    Rgba shirt;
};

// Derives a face from the index alone, so an avatar looks the same each time it is painted.
// Changing a factor or the length of a table gives existing indexes new faces. Index 7, for
// example, gets background 7, skin (21 + 1) % 5 = 2, hair colour 36 % 6 = 0, style 50 % 6 = 2 (a
// bun), glasses, and shirt 79 % 6 = 1.
AvatarLook LookOf(int index) {
    static const std::array<Rgba, 8> backgrounds = {
        Rgba::Hex(0x4F86C6), Rgba::Hex(0xE0895A), Rgba::Hex(0x6BB38A), Rgba::Hex(0xA27BC9),
        Rgba::Hex(0xE2B84F), Rgba::Hex(0x5AB1B8), Rgba::Hex(0xD46A7E), Rgba::Hex(0x7C8C9C)};
    static const std::array<Rgba, 5> skins = {Rgba::Hex(0xF6D3B3), Rgba::Hex(0xE7B48C),
                                              Rgba::Hex(0xC98E62), Rgba::Hex(0x9C6642),
                                              Rgba::Hex(0x6E4529)};
    static const std::array<Rgba, 6> hairs = {Rgba::Hex(0x2B1D14), Rgba::Hex(0x6B4226),
                                              Rgba::Hex(0xC8913E), Rgba::Hex(0x9A9A9A),
                                              Rgba::Hex(0xA2402A), Rgba::Hex(0x14110F)};
    static const std::array<Rgba, 6> shirts = {Rgba::Hex(0x27496D), Rgba::Hex(0xF2F2F2),
                                               Rgba::Hex(0x8E2F3C), Rgba::Hex(0x2F6B45),
                                               Rgba::Hex(0x3A3A46), Rgba::Hex(0xD9A441)};
    // Unsigned keeps the remainders from going negative, so each one is a valid table position
    // whatever the index.
    const unsigned n = static_cast<unsigned>(index);
    AvatarLook look;
    look.background = backgrounds[n % backgrounds.size()];
    look.skin = skins[(n * 3 + n / 5) % skins.size()];
    look.hair = hairs[(n * 5 + 1) % hairs.size()];
    // The n / 6 term shifts the cycle after every six avatars: indexes 0 to 5 get styles 0 to 5,
    // but index 6 gets 43 % 6 = 1 instead of 0 again.
    look.hairStyle = static_cast<int>((n * 7 + n / 6) % 6);
    look.glasses = n % 4 == 3;
    // Long hair and buns rule out a beard, so hairStyle has to be set first.
    look.beard = look.hairStyle != 1 && look.hairStyle != 2 && n % 5 == 2;
    look.shirt = shirts[(n * 11 + 2) % shirts.size()];
    return look;
}

// ---- cell badges ----------------------------------------------------------------------------

platform::Bitmap PaintLock() {
    art::Canvas c(96, 112);
    c.Clear(Rgba(0, 0, 0, 0));
    const Rgba metal = Rgba::Hex(0xE9C46A);
    // The shackle, then the body with its keyhole.
    std::vector<Vec2> arc;
    for (int i = 0; i <= 16; ++i) {
        const float t = 3.14159f * i / 16.0f;
        // Image y grows downwards, so subtracting the sine bends the arc up: from (74, 50) over
        // (48, 20) to (22, 50). The body starts at y 48 and is drawn later, which hides both ends.
        arc.push_back(Vec2(48 + std::cos(t) * 26, 50 - std::sin(t) * 30));
    }
    c.Polyline(arc, 11, Rgba::Hex(0xCFD4DA));
    c.FillRoundedRect(art::RectF{10, 48, 76, 60}, 12, metal);
    c.FillRoundedRect(art::RectF{10, 48, 76, 12}, 6, Rgba::Hex(0xF6DC96));
    c.FillCircle(Vec2(48, 72), 9, Rgba::Hex(0x5A4217));
    c.FillRoundedRect(art::RectF{44, 74, 8, 20}, 3, Rgba::Hex(0x5A4217));
    return c.Resolve();
}

platform::Bitmap PaintCheck() {
    art::Canvas c(80, 80);
    c.Clear(Rgba(0, 0, 0, 0));
    c.FillCircle(Vec2(40, 40), 38, Rgba(255, 255, 255));
    // The radius is 5 smaller than the white disc's, which leaves a white rim.
    c.FillCircle(Vec2(40, 40), 33, Rgba::Hex(0x2E9648));
    c.Polyline({Vec2(23, 41), Vec2(35, 53), Vec2(58, 28)}, 9, Rgba(255, 255, 255));
    return c.Resolve();
}

platform::Bitmap PaintNewBadge() {
    art::Canvas c(132, 60);
    c.Clear(Rgba(0, 0, 0, 0));
    // A translucent copy of the pill, 4 pixels lower, shows below the red one as its shadow. The
    // radius of 27 is half the height of 54, so the ends are full half circles.
    c.FillRoundedRect(art::RectF{2, 4, 128, 54}, 27, Rgba::Hex(0x7A1020, 160));
    c.FillRoundedRect(art::RectF{2, 0, 128, 54}, 27, Rgba::Hex(0xE8344A));
    c.FillRoundedRect(art::RectF{8, 4, 116, 20}, 10, Rgba(255, 255, 255, 50));
    c.Text(Fonts(), art::FontFace::SansBold, "NEW", 26, Vec2(66, 27), Rgba(255, 255, 255));
    return c.Resolve();
}

platform::Bitmap PaintDot() {
    art::Canvas c(48, 48);
    c.Clear(Rgba(0, 0, 0, 0));
    c.FillCircle(Vec2(24, 25), 22, Rgba(0, 0, 0, 70));
    c.FillCircle(Vec2(24, 24), 21, Rgba(255, 255, 255));
    // Radius 16 on a white disc of 21 leaves a 5 pixel rim, and the dark disc drawn first shows
    // faintly around the lower edge.
    c.FillCircle(Vec2(24, 24), 16, Rgba::Hex(0xE8344A));
    c.FillEllipse(Vec2(20, 18), Vec2(7, 4), Rgba(255, 255, 255, 90));
    return c.Resolve();
}

}  // namespace

// All shapes are given on a 256 by 256 grid and scaled by the placement, so one set of coordinates
// serves every size; at size 160 the scale is 0.625. Later shapes cover earlier ones, so the order
// of the steps below matters. The shape functions give a signed distance, negative inside, and the
// max of two distances keeps only the area common to both.
platform::Bitmap ModificationArt::PaintAvatar(int index, int size) {
    const AvatarLook look = LookOf(index);
    const float s = size / 256.0f;
    art::Canvas c(size, size);
    c.Clear(Rgba(0, 0, 0, 0));
    c.SetPlacement(art::Placement{Vec2(0.0f), s, false});
    const Vec2 mid(128, 128);
    const art::RectF all{0, 0, 256, 256};
    // The round badge: a lit disc with a gold ring.
    c.FillSdf(
        all, [&](Vec2 p) { return art::SdCircle(p, mid, 124); }, Rgba::Hex(0xD9B15A));
    // Radius 114 over the gold disc of 124 leaves a ring 10 units wide.
    c.FillSdf(
        all, [&](Vec2 p) { return art::SdCircle(p, mid, 114); },
        [&](Vec2 p) {
            return art::Mix(art::Shade(look.background, 1.18f), art::Shade(look.background, 0.78f),
                            p.y / 256.0f);
        });
    // Everything else stays inside the disc.
    const auto inside = [&](float d, Vec2 p) { return std::max(d, art::SdCircle(p, mid, 114)); };
    // Shoulders.
    c.FillSdf(
        all, [&](Vec2 p) { return inside(art::SdEllipse(p, Vec2(128, 258), Vec2(92, 64)), p); },
        look.shirt);
    // The neck, a little darker than the face, which is drawn over its top.
    c.FillSdf(
        all,
        [&](Vec2 p) { return inside(art::SdRoundedBox(p, Vec2(128, 186), Vec2(18, 20), 8), p); },
        art::Shade(look.skin, 0.9f));
    // Long hair falls behind the head.
    if (look.hairStyle == 1)
        c.FillSdf(
            all,
            [&](Vec2 p) {
                return inside(art::SdRoundedBox(p, Vec2(128, 138), Vec2(62, 62), 40), p);
            },
            look.hair);
    // Ears and head.
    c.FillCircle(Vec2(80, 120), 11, art::Shade(look.skin, 0.95f));
    c.FillCircle(Vec2(176, 120), 11, art::Shade(look.skin, 0.95f));
    c.FillSdf(
        all, [&](Vec2 p) { return art::SdEllipse(p, Vec2(128, 118), Vec2(48, 56)); },
        [&](Vec2 p) {
            // The head reaches from y 62 to 174, so this fraction runs from 0 at the crown to 1 at
            // the chin.
            return art::Mix(art::Shade(look.skin, 1.05f), art::Shade(look.skin, 0.92f),
                            (p.y - 62.0f) / 112.0f);
        });
    // Hair on top.
    switch (look.hairStyle) {
        case 0:  // short
        case 1:  // long (the fringe)
            c.FillSdf(
                all,
                [&](Vec2 p) {
                    // The second term cuts the ellipse off below y 96, so the hair keeps clear of
                    // the eyes at y 118.
                    return std::max(art::SdEllipse(p, Vec2(128, 88), Vec2(54, 36)), p.y - 96.0f);
                },
                look.hair);
            break;
        case 2:  // a bun
            c.FillCircle(Vec2(128, 50), 22, look.hair);
            c.FillSdf(
                all,
                [&](Vec2 p) {
                    return std::max(art::SdEllipse(p, Vec2(128, 88), Vec2(52, 34)), p.y - 92.0f);
                },
                look.hair);
            break;
        case 3:  // bald, a little shine
            c.FillEllipse(Vec2(112, 76), Vec2(12, 6), Rgba(255, 255, 255, 90));
            break;
        case 4:  // curls
            for (int i = 0; i < 7; ++i) {
                // Spreads seven curls from 0.1 to 0.9 of a half turn, left to right; the middle
                // one, i = 3, lands at the top, (128, 62).
                const float a = 3.14159f * (0.1f + 0.8f * i / 6.0f);
                c.FillCircle(Vec2(128 - std::cos(a) * 44, 92 - std::sin(a) * 30), 18, look.hair);
            }
            break;
        // Takes style 5, the only value LookOf can give that has no case of its own.
        default: {  // a cap with a peak
            const Rgba cap = art::Shade(look.shirt, 0.9f);
            c.FillSdf(
                all,
                [&](Vec2 p) {
                    return std::max(art::SdEllipse(p, Vec2(128, 86), Vec2(52, 36)), p.y - 88.0f);
                },
                cap);
            // Centred right of the head's middle, the peak spans x 110 to 190 and sticks out past
            // the head, which ends at 176.
            c.FillEllipse(Vec2(150, 88), Vec2(40, 8), art::Shade(cap, 0.8f));
            break;
        }
    }
    // Face: eyes, cheeks, a smile.
    const Rgba eye = Rgba::Hex(0x2A211C);
    c.FillEllipse(Vec2(110, 118), Vec2(5.5f, 7), eye);
    c.FillEllipse(Vec2(146, 118), Vec2(5.5f, 7), eye);
    c.FillCircle(Vec2(112, 116), 1.8f, Rgba(255, 255, 255));
    c.FillCircle(Vec2(148, 116), 1.8f, Rgba(255, 255, 255));
    c.FillEllipse(Vec2(98, 140), Vec2(9, 5), Rgba(230, 110, 110, 70));
    c.FillEllipse(Vec2(158, 140), Vec2(9, 5), Rgba(230, 110, 110, 70));
    if (look.beard) {
        c.FillSdf(
            all,
            [&](Vec2 p) {
                // Here the cut keeps the part below y 132, so the beard covers the lower face and
                // leaves the eyes free.
                return std::max(art::SdEllipse(p, Vec2(128, 140), Vec2(50, 36)), 132.0f - p.y);
            },
            look.hair);
    }
    std::vector<Vec2> smile;
    for (int i = 0; i <= 10; ++i) {
        const float t = 3.14159f * (0.15f + 0.7f * i / 10.0f);
        // Adding the sine bends the curve down, so its middle is lowest, at y 150. Drawn after the
        // beard, or the beard would hide it.
        smile.push_back(Vec2(128 + std::cos(t) * 18, 140 + std::sin(t) * 10));
    }
    c.Polyline(smile, 4, look.beard ? Rgba::Hex(0xF4E6DA) : Rgba::Hex(0x8A3B2E));
    if (look.glasses) {
        const Rgba frame = Rgba::Hex(0x2D2D33);
        // The lenses span x 92 to 126 and 130 to 164, and the short line below bridges the gap
        // between them.
        c.Polyline(art::RoundedRectPoints(art::RectF{92, 106, 34, 24}, 8), 3.5f, frame, true);
        c.Polyline(art::RoundedRectPoints(art::RectF{130, 106, 34, 24}, 8), 3.5f, frame, true);
        c.Line(Vec2(126, 116), Vec2(130, 116), 3, frame);
    }
    return c.Resolve();
}

// Says which paths Paint can draw. Avatars exist both plain and as previews, the ui badges only
// plain, and tables, fronts, backs and music only as previews, so "custom/tables/3" is refused.
bool ModificationArt::Knows(const std::string& path) {
    const std::optional<Key> key = ParseKey(path);
    if (!key) return false;
    if (key->kind == "avatars") {
        const auto n = Number(key->id);
        return n && *n >= 0 && *n < SkinResources::kAvatarCount;
    }
    if (key->kind == "ui")
        return !key->preview &&
               (key->id == "lock" || key->id == "check" || key->id == "new" || key->id == "dot");
    if (!key->preview) return false;
    if (key->kind == "tables") return HasDesign(art::TableDesigns(), key->id);
    if (key->kind == "fronts") return HasDesign(art::FrontDesigns(), key->id);
    if (key->kind == "backs") return HasDesign(art::BackDesigns(), key->id);
    if (key->kind == "music") return KnownTrack(key->id);
    return false;
}

// Gives an empty bitmap for a path that Knows refuses.
platform::Bitmap ModificationArt::Paint(const std::string& path) {
    if (!Knows(path)) return {};
    // Knows has already parsed this path, so the optional holds a key here.
    const Key key = *ParseKey(path);
    if (key.kind == "music") return PaintMusicPreview(key.id);
    if (key.kind == "ui") {
        if (key.id == "lock") return PaintLock();
        if (key.id == "check") return PaintCheck();
        if (key.id == "dot") return PaintDot();
        // Reached only for "new", the one ui id left. A badge added to Knows needs its own test
        // above, or it is drawn as this one.
        return PaintNewBadge();
    }
    // Kinds that get this far have a numeric id checked by Knows, so the 0 is not used as a real
    // fallback.
    const int id = Number(key.id).value_or(0);
    if (key.kind == "avatars") return PaintAvatar(id, key.preview ? 200 : 160);
    if (key.kind == "tables") return PaintTablePreview(id);
    if (key.kind == "fronts") return PaintFrontsPreview(id);
    // Only "backs" is left at this point.
    return PaintBackPreview(id);
}

void ModificationArt::Register() {
    // The provider gets the path without its prefix, and ParseKey expects the full one, so the
    // prefix is put back.
    platform::TextureRegistry::RegisterProvider(
        "custom", [](const std::string& rest) { return Paint("custom/" + rest); });
}

}  // namespace menus
