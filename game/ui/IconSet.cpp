#include "game/ui/IconSet.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace ps::game {

namespace {

struct Rgba {
    float r, g, b, a;
};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kClear{0, 0, 0, 0};

Rgba Hex(unsigned v) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1}; }

// A shape in a unit square (0..1, y down): whether a point lies inside, and its colour. A clear
// colour cuts a hole through what lies below.
struct Shape {
    std::function<bool(float, float)> inside;
    Rgba color;
};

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
// A rounded rectangle centred at (cx, cy), half sizes hw, hh, corner radius rad, turned by deg.
Shape Box(float cx, float cy, float hw, float hh, float rad, Rgba c, float deg = 0) {
    const float a = deg * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
    return {[=](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                const float lx = std::abs(dx * cs + dy * sn), ly = std::abs(-dx * sn + dy * cs);
                const float qx = lx - (hw - rad), qy = ly - (hh - rad);
                if (qx > rad || qy > rad) return false;
                if (qx <= 0 || qy <= 0) return true;
                return qx * qx + qy * qy <= rad * rad;
            },
            c};
}
Shape Polygon(std::vector<std::pair<float, float>> pts, Rgba c) {
    return {[pts = std::move(pts)](float x, float y) {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const auto [xi, yi] = pts[i];
                    const auto [xj, yj] = pts[j];
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
                }
                return in;
            },
            c};
}
std::vector<std::pair<float, float>> Scaled(std::vector<std::pair<float, float>> pts, float s, float cx, float cy) {
    for (auto& [x, y] : pts) {
        x = cx + (x - cx) * s;
        y = cy + (y - cy) * s;
    }
    return pts;
}

std::vector<Shape> ShapesOf(std::string_view name) {
    std::vector<Shape> s;
    if (name == Icons::Pause) {
        s.push_back(Box(0.36f, 0.5f, 0.09f, 0.3f, 0.05f, kWhite));
        s.push_back(Box(0.64f, 0.5f, 0.09f, 0.3f, 0.05f, kWhite));
    } else if (name == Icons::Close) {
        s.push_back(Box(0.5f, 0.5f, 0.36f, 0.08f, 0.07f, kWhite, 45));
        s.push_back(Box(0.5f, 0.5f, 0.36f, 0.08f, 0.07f, kWhite, -45));
    } else if (name == Icons::Gear) {
        for (int i = 0; i < 4; ++i) s.push_back(Box(0.5f, 0.5f, 0.46f, 0.1f, 0.03f, kWhite, i * 45.0f)); // 8 teeth
        s.push_back(Circle(0.5f, 0.5f, 0.34f, kWhite));
        s.push_back(Circle(0.5f, 0.5f, 0.15f, kClear));
    } else if (name == Icons::Lock) {
        s.push_back(Ring(0.5f, 0.44f, 0.14f, 0.23f, kWhite));
        s.push_back(Box(0.5f, 0.43f, 0.23f, 0.06f, 0.0f, kClear)); // the shackle's lower half is hidden in the body
        s.push_back(Box(0.5f, 0.64f, 0.3f, 0.22f, 0.06f, kWhite));
        s.push_back(Circle(0.5f, 0.6f, 0.055f, kClear));
        s.push_back(Box(0.5f, 0.69f, 0.025f, 0.07f, 0.02f, kClear));
    } else if (name == Icons::Coin) {
        s.push_back(Circle(0.5f, 0.5f, 0.44f, Hex(0xc9820f)));
        s.push_back(Circle(0.5f, 0.47f, 0.40f, Hex(0xf7b52b)));
        s.push_back(Circle(0.5f, 0.47f, 0.30f, Hex(0xffd45a)));
        s.push_back(Polygon({{0.5f, 0.27f}, {0.56f, 0.41f}, {0.71f, 0.42f}, {0.6f, 0.52f}, {0.63f, 0.67f},
                             {0.5f, 0.59f}, {0.37f, 0.67f}, {0.4f, 0.52f}, {0.29f, 0.42f}, {0.44f, 0.41f}},
                            Hex(0xe59a16)));
        s.push_back(Box(0.36f, 0.3f, 0.07f, 0.03f, 0.03f, Rgba{1, 1, 1, 0.7f}, -35));
    } else if (name == Icons::Brawn) {
        std::vector<std::pair<float, float>> bolt = {{0.6f, 0.06f}, {0.22f, 0.56f}, {0.46f, 0.56f},
                                                     {0.38f, 0.94f}, {0.78f, 0.42f}, {0.54f, 0.42f}};
        s.push_back(Polygon(Scaled(bolt, 1.0f, 0.5f, 0.5f), Hex(0xd9541e)));
        s.push_back(Polygon(Scaled(bolt, 0.8f, 0.5f, 0.5f), Hex(0xffc93a)));
    } else if (name == Icons::Gift) {
        s.push_back(Box(0.5f, 0.66f, 0.34f, 0.26f, 0.05f, Hex(0xe8413c)));
        s.push_back(Box(0.5f, 0.42f, 0.4f, 0.09f, 0.05f, Hex(0xc22b2b)));
        s.push_back(Box(0.5f, 0.64f, 0.07f, 0.3f, 0.0f, Hex(0xffd04a)));
        s.push_back(Box(0.5f, 0.42f, 0.4f, 0.035f, 0.0f, Hex(0xffd04a)));
        s.push_back(Box(0.38f, 0.24f, 0.13f, 0.07f, 0.06f, Hex(0xffd04a), 25));
        s.push_back(Box(0.62f, 0.24f, 0.13f, 0.07f, 0.06f, Hex(0xffd04a), -25));
        s.push_back(Circle(0.5f, 0.3f, 0.06f, Hex(0xf0a820)));
    }
    return s;
}

} // namespace

DecodedImage DrawIcon(std::string_view name, int size) {
    DecodedImage img;
    const std::vector<Shape> shapes = ShapesOf(name);
    if (shapes.empty() || size <= 0) return img;
    img.width = size;
    img.height = size;
    img.rgba.assign(size_t(size) * size * 4, 0);
    // The topmost shape at a point (-1: none).
    const auto topAt = [&](float x, float y) {
        int top = -1;
        for (int i = 0; i < int(shapes.size()); ++i)
            if (shapes[i].inside(x, y)) top = i;
        return top;
    };
    // The topmost shape at every pixel corner: a pixel whose four corners agree lies inside one
    // shape (no edge crosses it at these sizes) and takes its colour; only pixels on an edge are
    // sampled 4x4 for smooth edges. Most of an icon is flat, so this is a tenth of the work.
    const int n = size + 1;
    std::vector<int> corner(size_t(n) * n);
    for (int cy = 0; cy < n; ++cy)
        for (int cx = 0; cx < n; ++cx) corner[size_t(cy) * n + cx] = topAt(float(cx) / size, float(cy) / size);
    constexpr int kSub = 4;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int t = corner[size_t(py) * n + px];
            const bool flat = t == corner[size_t(py) * n + px + 1] && t == corner[size_t(py + 1) * n + px] &&
                              t == corner[size_t(py + 1) * n + px + 1];
            float r = 0, g = 0, b = 0, a = 0;
            if (flat) {
                const Rgba c = t < 0 ? kClear : shapes[size_t(t)].color;
                r = c.r * c.a * kSub * kSub;
                g = c.g * c.a * kSub * kSub;
                b = c.b * c.a * kSub * kSub;
                a = c.a * kSub * kSub;
            } else {
                for (int sy = 0; sy < kSub; ++sy)
                    for (int sx = 0; sx < kSub; ++sx) {
                        const float x = (px + (sx + 0.5f) / kSub) / size, y = (py + (sy + 0.5f) / kSub) / size;
                        const int top = topAt(x, y);
                        const Rgba c = top < 0 ? kClear : shapes[size_t(top)].color;
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
            }
            uint8_t* p = &img.rgba[(size_t(py) * size + px) * 4];
            if (a > 0) {
                p[0] = uint8_t(std::lround(255 * r / a));
                p[1] = uint8_t(std::lround(255 * g / a));
                p[2] = uint8_t(std::lround(255 * b / a));
            }
            p[3] = uint8_t(std::lround(255 * a / (kSub * kSub)));
        }
    return img;
}

void RegisterIcons() {
    for (std::string_view name : Icons::All) SpriteLibrary::Instance().Register(std::string(name), DrawIcon(name));
}

} // namespace ps::game
