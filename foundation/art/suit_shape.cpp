/*
 * Builds each suit symbol from closed outlines in unit space and uses them for both filling and
 * distance queries. The Build functions run once, when Outlines is first called, and the results
 * are shared from then on. Draw scales those points to pixels, while Distance stays in unit space,
 * so a caller there must scale its point down and the result back up by the symbol's height.
 */
#include "foundation/art/suit_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace foundation::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<Vec2> Circle(Vec2 c, float r, int segments = 48) {
    std::vector<Vec2> pts;
    // The first point is not repeated at the end, since polygons close themselves.
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * kPi * i / segments;
        pts.emplace_back(c.x + std::cos(t) * r, c.y + std::sin(t) * r);
    }
    return pts;
}

// The classic heart curve, fitted into a box `height` high with its top at `top`.
std::vector<Vec2> HeartCurve(float top, float height, float widthScale) {
    std::vector<Vec2> raw;
    constexpr int kSteps = 96;
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2 * kPi * i / kSteps;
        const float s = std::sin(t);
        raw.emplace_back(16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                           2 * std::cos(3 * t) - std::cos(4 * t)));
    }
    // The raw curve has its own units, so its sampled extent is measured first. One factor then
    // scales both axes, and widthScale adjusts the width alone.
    float minY = 1e9f, maxY = -1e9f;
    for (const Vec2& p : raw) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float k = height / (maxY - minY);
    for (Vec2& p : raw)
        p = Vec2(p.x * k * widthScale, top + (p.y - minY) * k);
    return raw;
}

// The flared foot of spades and clubs.
std::vector<Vec2> Stem(float top, float halfTop, float halfFoot) {
    std::vector<Vec2> pts;
    // The left side runs down to the foot and the right side back up, so the joined points go
    // round the outline in order. Swapping the ends of one curve would make the outline cross
    // itself.
    auto left = QuadBezier(Vec2(-halfTop, top), Vec2(-halfTop, 0.40f), Vec2(-halfFoot, 0.5f), 16);
    pts.insert(pts.end(), left.begin(), left.end());
    auto right = QuadBezier(Vec2(halfFoot, 0.5f), Vec2(halfTop, 0.40f), Vec2(halfTop, top), 16);
    pts.insert(pts.end(), right.begin(), right.end());
    return pts;
}

std::vector<std::vector<Vec2>> BuildHeart() {
    // The curve is a little taller than wide; squeeze it to card proportions.
    return {HeartCurve(-0.5f, 1.0f, 0.98f)};
}

std::vector<std::vector<Vec2>> BuildSpade() {
    // The body spans -0.5 to 0.26. The flip below swaps those two ends, and the stem starts at
    // 0.05, well inside the body, so no gap shows.
    auto body = HeartCurve(-0.5f, 0.76f, 0.95f);
    // Turn the heart over inside its own box: a spade is a heart upside down.
    for (Vec2& p : body)
        p.y = -0.5f + 0.76f - (p.y + 0.5f);
    return {body, Stem(0.05f, 0.04f, 0.21f)};
}

std::vector<std::vector<Vec2>> BuildClub() {
    const float r = 0.215f;
    // The four-cornered patch fills the hole between the three circles. The top circle's centre is
    // one radius below -0.5, so it just touches the upper limit.
    return {Circle(Vec2(0.0f, -0.5f + r), r),
            Circle(Vec2(-0.245f, 0.06f), r),
            Circle(Vec2(0.245f, 0.06f), r),
            {Vec2(0.0f, -0.2f), Vec2(0.2f, 0.06f), Vec2(0.0f, 0.2f), Vec2(-0.2f, 0.06f)},
            Stem(0.08f, 0.045f, 0.21f)};
}

std::vector<std::vector<Vec2>> BuildDiamond() {
    const Vec2 top(0, -0.5f), right(0.38f, 0), bottom(0, 0.5f), left(-0.38f, 0);
    std::vector<Vec2> pts;
    const Vec2 corners[4] = {top, right, bottom, left};
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % 4];
        // Slightly hollow sides, like printed diamonds.
        const Vec2 control = (a + b) * 0.5f * 0.86f;
        auto side = QuadBezier(a, control, b, 12);
        // The last point of a side is the first of the next, so it is dropped to avoid duplicates.
        pts.insert(pts.end(), side.begin(), side.end() - 1);
    }
    return {pts};
}

// These numbers must match the order of the array in Outlines.
int Index(Suits suit) {
    switch (suit) {
        case Suits::DIAMONDS:
            return 0;
        case Suits::CLUBS:
            return 1;
        case Suits::HEARTS:
            return 2;
        case Suits::SPADES:
            return 3;
    }
    return 3;
}

}  // namespace

const std::vector<std::vector<Vec2>>& SuitShape::Outlines(Suits suit) {
    static const std::array<std::vector<std::vector<Vec2>>, 4> shapes = {
        BuildDiamond(), BuildClub(), BuildHeart(), BuildSpade()};
    return shapes[Index(suit)];
}

// These widths are not computed from the outlines, so a changed shape needs a changed value here:
// the diamond is 2 * 0.38 = 0.76, the club 2 * (0.245 + 0.215) = 0.92.
float SuitShape::AspectRatio(Suits suit) {
    switch (suit) {
        case Suits::DIAMONDS:
            return 0.76f;
        case Suits::CLUBS:
            return 0.92f;
        case Suits::HEARTS:
            return 1.06f;
        case Suits::SPADES:
            return 0.98f;
    }
    return 1.0f;
}

void SuitShape::Draw(Canvas& canvas, Suits suit, Vec2 center, float height, Rgba color,
                     bool turned) {
    for (const auto& outline : Outlines(suit)) {
        std::vector<Vec2> pts;
        pts.reserve(outline.size());
        // Negating both coordinates is a half turn: at height 40 the top point (0, -0.5) lands 20
        // pixels below the centre.
        for (const Vec2& p : outline)
            pts.push_back(center + (turned ? -p : p) * height);
        canvas.FillPolygon(pts, color);
    }
}

// The smallest distance gives the union of the parts. The sign is right everywhere, but where
// parts overlap the depth can read smaller than it is.
float SuitShape::Distance(Suits suit, Vec2 p) {
    float d = 1e9f;
    for (const auto& outline : Outlines(suit))
        d = std::min(d, SdPolygon(p, outline));
    return d;
}

}  // namespace foundation::art
