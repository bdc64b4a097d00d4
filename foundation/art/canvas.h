#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/art/font_lookup.h"
#include "foundation/art/pixels.h"
#include "foundation/art/sdf.h"

namespace foundation::art {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 Center() const { return Vec2(x + w * 0.5f, y + h * 0.5f); }
    Vec2 Half() const { return Vec2(w * 0.5f, h * 0.5f); }
    RectF Inset(float d) const { return RectF{x + d, y + d, w - 2 * d, h - 2 * d}; }
};

enum class Align { Start, Center, End };

// Where drawing lands: local point p goes to origin + scale * p, turned half a turn when
// `turned` is set. The lower half of a card is its upper half drawn turned.
struct Placement {
    Vec2 origin{0.0f, 0.0f};
    float scale = 1.0f;
    bool turned = false;

    Vec2 Apply(Vec2 p) const { return origin + (turned ? -p : p) * scale; }
    Vec2 Unapply(Vec2 q) const { return ((q - origin) / scale) * (turned ? -1.0f : 1.0f); }
};

// A drawing surface in logical pixels, stored `supersample` times larger and box-filtered down by
// Resolve(), so SDL2_gfx's filled shapes and the text come out anti-aliased. Colours drawn with
// alpha 255 replace what is below; distance-field fills blend "over" with their coverage.
class Canvas {
public:
    Canvas(int width, int height, int supersample = 4);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Supersample() const { return ss_; }
    bool Valid() const { return renderer_ != nullptr; }

    void SetPlacement(Placement p) { placement_ = p; }
    void ResetPlacement() { placement_ = Placement{}; }
    const Placement& CurrentPlacement() const { return placement_; }

    void Clear(Rgba color);
    // Limits the SDL2_gfx shapes (not the distance fills or text) to a canvas rectangle.
    void SetClip(const RectF& rect);
    void ClearClip();
    void FillPolygon(const std::vector<Vec2>& points, Rgba color);
    void FillCircle(Vec2 center, float radius, Rgba color);
    void FillEllipse(Vec2 center, Vec2 radii, Rgba color);
    // A round-capped stroke.
    void Line(Vec2 a, Vec2 b, float width, Rgba color);
    void Polyline(const std::vector<Vec2>& points, float width, Rgba color, bool closed = false);
    void FillRoundedRect(const RectF& rect, float radius, Rgba color);

    // Fills where sd(p) < 0 (p in local coordinates), colour per point; anti-aliased by the
    // distance, blended over. `bounds` (local) limits the work.
    void FillSdf(const RectF& bounds, const std::function<float(Vec2)>& sd,
                 const std::function<Rgba(Vec2)>& colorAt);
    void FillSdf(const RectF& bounds, const std::function<float(Vec2)>& sd, Rgba color);
    // Free per-pixel shading: f returns the colour to blend over the point (local coordinates).
    void Shade(const RectF& bounds, const std::function<Rgba(Vec2)>& f);

    // Draws text so that its ink (not its line box) is `inkHeight` high, no wider than maxWidth
    // when that is positive, placed by its ink box against the anchor. Returns the ink box in
    // canvas coordinates; an empty box when the font is missing.
    RectF Text(FontLookup& fonts, FontFace face, const std::string& text, float inkHeight,
               Vec2 anchor, Rgba color, Align alignX = Align::Center, Align alignY = Align::Center,
               float maxWidth = 0.0f);

    Bitmap Resolve() const;

private:
    void SetColor(Rgba c);
    Vec2 ToHi(Vec2 local) const;  // local -> supersampled pixel coordinates
    void ForHiPixels(const RectF& bounds, const std::function<void(int, int, Vec2)>& f);

    int width_;
    int height_;
    int ss_;
    Bitmap hi_;
    platform::BitmapRenderer renderer_{nullptr, nullptr};
    Placement placement_;
};

// Points of a rounded rectangle outline, clockwise from the top-left.
std::vector<Vec2> RoundedRectPoints(const RectF& rect, float radius, int segmentsPerCorner = 8);
// Points of a quadratic and a cubic bezier, end points included.
std::vector<Vec2> QuadBezier(Vec2 a, Vec2 control, Vec2 b, int steps);
std::vector<Vec2> CubicBezier(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int steps);

}  // namespace foundation::art
