#pragma once
// Pictures drawn from shapes in a unit square (0..1, y down), for the game's icon sets: each shape
// says whether a point lies inside it and paints its colour over the shapes before it; a clear
// colour cuts a hole through what lies below. Painted once at start-up into RGBA pictures.
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/ImageDecode.h"

namespace ps::game::paint {

struct Rgba {
    float r, g, b, a;
};
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kClear{0, 0, 0, 0};
// 0xRRGGBB with an alpha.
Rgba Hex(unsigned v, float a = 1);

struct Shape {
    std::function<bool(float, float)> inside;
    Rgba color = kWhite;
};
using Pts = std::vector<std::pair<float, float>>;

Shape Circle(float cx, float cy, float r, Rgba c = kWhite);
// Between radii r0 and r1.
Shape Ring(float cx, float cy, float r0, float r1, Rgba c = kWhite);
// A ring between radii r0 and r1, only where the angle (degrees, 0 = right, clockwise on screen)
// lies within [a0, a1] (wrapping past 360 when a0 > a1).
Shape Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c = kWhite);
// A rounded rectangle centred at (cx, cy), half sizes hw, hh, corner radius rad, turned by deg.
Shape Box(float cx, float cy, float hw, float hh, float rad, Rgba c = kWhite, float deg = 0);
Shape Poly(Pts pts, Rgba c = kWhite);
// A line segment of half width w with round ends.
Shape Line(float x0, float y0, float x1, float y1, float w, Rgba c = kWhite);

// The points scaled by s about (cx, cy).
Pts Scaled(Pts pts, float s, float cx, float cy);
// A five-pointed star, inner radius r0, outer r1, a point up.
Pts Star(float cx, float cy, float r0, float r1);

// Paints `shapes` into a size x size picture. Pixels on an edge (their corners disagree on the top
// shape) are sampled samples x samples for smooth edges; the rest take their shape's colour at once,
// which is most of an icon. Empty shapes or size <= 0 give an empty picture.
DecodedImage Paint(const std::vector<Shape>& shapes, int size, int samples = 4);

} // namespace ps::game::paint
