/*
 * Computes distances from a point to basic shapes, and repeatable noise for textures. Every
 * function is pure, so painters can call them per pixel in any order. Shapes combine by taking the
 * smaller distance, and ValueNoise is built on HashNoise at the corners of its cell.
 */
#include "foundation/art/sdf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace foundation::art {

float SdRoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    // With half size (10, 5), radius 2 and a point 13 right of the centre, q is (5, -3) and the
    // result 5 - 2 = 3.
    const Vec2 q = glm::abs(p - center) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdCircle(Vec2 p, Vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float SdEllipse(Vec2 p, Vec2 center, Vec2 radii) {
    const Vec2 d = (p - center) / radii;
    const float k = glm::length(d);
    // At the centre the gradient below would divide by zero.
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    // Divide by the gradient length so the value reads as pixels near the edge.
    const Vec2 grad = d / (radii * k);
    return (k - 1.0f) / std::max(glm::length(grad), 1e-6f);
}

float SdSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const float len2 = glm::dot(e, e);
        const float h = len2 > 0.0f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        const Vec2 b = w - e * h;
        // Kept squared through the loop, so one square root at the end is enough.
        d = std::min(d, glm::dot(b, b));
        // An edge flips the sign when it crosses the point's row on one side; an odd number of
        // flips means inside. The >= and < pair counts a shared corner once.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float HashNoise(int x, int y, unsigned seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

float ValueNoise(float x, float y, unsigned seed) {
    // Floor, not a plain cast, keeps cells even below zero: -0.5 belongs to cell -1.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = HashNoise(x0, y0, seed);
    const float b = HashNoise(x0 + 1, y0, seed);
    const float c = HashNoise(x0, y0 + 1, seed);
    const float d = HashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace foundation::art
