/*
 * Builds shapes as point tests over a unit square and turns a list of them into an RGBA picture.
 * The factories capture their geometry by value, so a shape depends on nothing outside itself.
 * Paint asks the tests which shape is on top, first at the pixel corners and then, where these
 * disagree, at a grid of samples. The last shape in the list that holds a point wins outright; its
 * colour is not blended with the shapes below.
 */
#include "game/ui/ShapePainter.h"

#include <cmath>

namespace ps::game::paint {

namespace {
constexpr float kPi = 3.14159265f;
}

Rgba Hex(unsigned v, float a) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, a}; }

Shape Circle(float cx, float cy, float r, Rgba c) {
    return {[=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c};
}

Shape Ring(float cx, float cy, float r0, float r1, Rgba c) {
    return {[=](float x, float y) {
                const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                return d <= r1 * r1 && d >= r0 * r0;
            },
            c};
}

Shape Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c) {
    return {[=](float x, float y) {
                const float dx = x - cx, dy = y - cy, d = dx * dx + dy * dy;
                if (d > r1 * r1 || d < r0 * r0) return false;
                // atan2 gives -180 to 180, shifted here to 0 to 360 to match a0 and a1. With a0 =
                // 300 and a1 = 60, the angles 350 and 20 pass and 180 does not.
                float a = std::atan2(dy, dx) * 180 / kPi;
                if (a < 0) a += 360;
                return a0 <= a1 ? (a >= a0 && a <= a1) : (a >= a0 || a <= a1);
            },
            c};
}

Shape Box(float cx, float cy, float hw, float hh, float rad, Rgba c, float deg) {
    const float a = deg * kPi / 180.f, cs = std::cos(a), sn = std::sin(a);
    return {[=](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                // The point is turned back by deg into the box's own axes, and abs folds the four
                // quadrants into one.
                const float lx = std::abs(dx * cs + dy * sn), ly = std::abs(-dx * sn + dy * cs);
                // Measured from the centre of the corner circle. With hw = hh = 0.4 and rad = 0.1
                // that centre is at 0.3, so a point at (0.38, 0.38) gives 0.08 twice, and 0.0128 >
                // 0.01 puts it outside the rounded corner.
                const float qx = lx - (hw - rad), qy = ly - (hh - rad);
                if (qx > rad || qy > rad) return false;
                if (qx <= 0 || qy <= 0) return true;
                return qx * qx + qy * qy <= rad * rad;
            },
            c};
}

Shape Poly(Pts pts, Rgba c) {
    return {[pts = std::move(pts)](float x, float y) {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const auto [xi, yi] = pts[i];
                    const auto [xj, yj] = pts[j];
                    // Even-odd rule: every edge crossed to the right of the point flips the
                    // result. The first test is false for a horizontal edge, so the division never
                    // meets yj == yi, and a corner shared by two edges is not counted twice as the
                    // outline passes through it.
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
                }
                return in;
            },
            c};
}

Shape Line(float x0, float y0, float x1, float y1, float w, Rgba c) {
    return {[=](float x, float y) {
                const float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
                float t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0;
                // Clamping t to the segment gives the round ends; a segment of length zero becomes
                // a dot of radius w.
                t = std::fmax(0.f, std::fmin(1.f, t));
                const float px = x0 + t * vx - x, py = y0 + t * vy - y;
                return px * px + py * py <= w * w;
            },
            c};
}

Pts Scaled(Pts pts, float s, float cx, float cy) {
    for (auto& [x, y] : pts) {
        x = cx + (x - cx) * s;
        y = cy + (y - cy) * s;
    }
    return pts;
}

Pts Star(float cx, float cy, float r0, float r1) {
    Pts p;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is up because y grows downwards. Even steps are the outer
        // points and odd ones the inner.
        const float a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? r0 : r1;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

DecodedImage Paint(const std::vector<Shape>& shapes, int size, int samples) {
    DecodedImage img;
    if (shapes.empty() || size <= 0 || samples <= 0) return img;
    img.width = size;
    img.height = size;
    img.rgba.assign(size_t(size) * size * 4, 0);
    const auto topAt = [&](float x, float y) {
        int top = -1;
        // Runs through the whole list, since a later hit replaces an earlier one; -1 means no
        // shape holds the point.
        for (int i = 0; i < int(shapes.size()); ++i)
            if (shapes[size_t(i)].inside(x, y)) top = i;
        return top;
    };
    // The top shape at every pixel corner: a pixel whose four corners agree lies inside one shape
    // (no edge crosses it at these sizes).
    const int n = size + 1;
    // Neighbouring pixels share corners, so a picture of size 128 needs 129 x 129 = 16641 tests
    // and not 65536.
    std::vector<int> corner(size_t(n) * n);
    for (int cy = 0; cy < n; ++cy)
        for (int cx = 0; cx < n; ++cx) corner[size_t(cy) * n + cx] = topAt(float(cx) / size, float(cy) / size);
    const float all = float(samples * samples);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int t = corner[size_t(py) * n + px];
            const bool flat = t == corner[size_t(py) * n + px + 1] && t == corner[size_t(py + 1) * n + px] &&
                              t == corner[size_t(py + 1) * n + px + 1];
            float r = 0, g = 0, b = 0, a = 0;
            if (flat) {
                const Rgba c = t < 0 ? kClear : shapes[size_t(t)].color;
                // Weighted by alpha and by the sample count, so that a flat pixel ends with the
                // same sums as a sampled one.
                r = c.r * c.a * all;
                g = c.g * c.a * all;
                b = c.b * c.a * all;
                a = c.a * all;
            } else {
                for (int sy = 0; sy < samples; ++sy)
                    for (int sx = 0; sx < samples; ++sx) {
                        // Samples sit in the middle of their cells: with 4 per side, at 0.125,
                        // 0.375, 0.625 and 0.875 of the pixel.
                        const float x = (px + (sx + 0.5f) / samples) / size, y = (py + (sy + 0.5f) / samples) / size;
                        const int top = topAt(x, y);
                        const Rgba c = top < 0 ? kClear : shapes[size_t(top)].color;
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
            }
            uint8_t* p = &img.rgba[(size_t(py) * size + px) * 4];
            // Dividing by the summed alpha keeps clear samples from darkening an edge: 8 white and
            // 8 clear samples give colour 255 with alpha 128. A wholly clear pixel keeps its zeros
            // and avoids a division by zero.
            if (a > 0) {
                p[0] = uint8_t(std::lround(255 * r / a));
                p[1] = uint8_t(std::lround(255 * g / a));
                p[2] = uint8_t(std::lround(255 * b / a));
            }
            p[3] = uint8_t(std::lround(255 * a / all));
        }
    return img;
}

} // namespace ps::game::paint
