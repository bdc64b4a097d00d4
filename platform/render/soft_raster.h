#pragma once

#include <SDL.h>

namespace platform {

// Headless drawing of turned quads: SDL's software triangle path is several times too slow
// for a table of fanned cards, so the headless renderer fills such polygons itself, straight
// into its RGBA32 frame.
//
// Fills a convex polygon given by screen-space vertices (any winding), mapping `texture` (a
// copy made by PremultipliedCopy, or nullptr for a plain colour) affinely by the vertices'
// texture coordinates with bilinear filtering, as the window's GPU does, tinted by the first
// vertex's colour and blended over what is there. Pixels whose centres lie inside (and inside
// `clip`, when given) are covered.
void FillConvexPolygon(SDL_Surface* target, const SDL_Vertex* vertices, int count,
                       const SDL_Surface* texture, const SDL_Rect* clip = nullptr);

// Blends a plain colour (straight alpha) over the pixels of `target` whose centres lie inside
// the box (x0, y0)-(x1, y1) and inside `clip`, when given: the full-screen shade behind a
// dialog costs one pass over the frame.
void FillRectBlend(SDL_Surface* target, float x0, float y0, float x1, float y1, SDL_Color color,
                   const SDL_Rect* clip = nullptr);

// An RGBA32 copy of `surface` with its colours multiplied by alpha, so that filtering between
// opaque and transparent texels leaves no dark fringe. nullptr when SDL fails.
SDL_Surface* PremultipliedCopy(SDL_Surface* surface);

}  // namespace platform
