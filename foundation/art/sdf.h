#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace foundation::art {

using Vec2 = glm::vec2;

// Signed distances (negative inside) of the shapes the art is built from, in pixels. Sampling a
// distance per pixel gives exact anti-aliased edges, outlines and soft glows at any size.
float SdRoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius);
float SdCircle(Vec2 p, Vec2 center, float radius);
// Close to the true distance near the edge, which is all the edge shading needs.
float SdEllipse(Vec2 p, Vec2 center, Vec2 radii);
float SdSegment(Vec2 p, Vec2 a, Vec2 b);  // unsigned distance to the segment
float SdPolygon(Vec2 p, const std::vector<Vec2>& points);

float Smoothstep(float edge0, float edge1, float x);
// Deterministic hash noise in [0, 1) for integer coordinates and a seed.
float HashNoise(int x, int y, unsigned seed);
// Smooth value noise in [0, 1) at a real position (cells of one unit).
float ValueNoise(float x, float y, unsigned seed);

}  // namespace foundation::art
