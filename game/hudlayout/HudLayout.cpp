#include "game/hudlayout/HudLayout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ps::game {

namespace {
// The HUD resources' places (UI/GamePanel and Prefabs/LevelCanvas), as centres measured from the
// nearer edges in canvas units: x from the left (side 'L') or from the right ('R'), y from the
// bottom ('B') or the top ('T'). Keep in step with those files.
struct DefaultPlace {
    const char* name;
    char side, edge;
    float x, y, w, h;
};
constexpr DefaultPlace kDefaults[] = {
    {"Move", 'L', 'B', 190, 210, 190, 190},
    {"RunBtn", 'L', 'B', 78, 348, 96, 96},
    {"Attack", 'R', 'B', 120, 188, 168, 168},
    {"JumpBtn", 'R', 'B', 274, 152, 104, 104},
    {"ChangeWeaponBtn", 'R', 'B', 274, 274, 104, 104},
    {"Pause", 'R', 'T', 58, 54, 72, 72},
    {"Setting", 'R', 'T', 142, 54, 72, 72},
};
// The look area: the right 58% of the screen, below the top 15%.
constexpr float kLookLeft = 0.42f, kLookTop = 0.85f;

// Centres are kept on a grid of 1/65536 of the canvas: 1 - x is then exact, so mirroring twice
// gives the same layout back.
float Clamp01(float v) {
    const float c = std::clamp(std::isfinite(v) ? v : 0.5f, 0.f, 1.f);
    return std::round(c * 65536.f) / 65536.f;
}
} // namespace

HudLayout HudLayout::Default(const Vec2& canvas) {
    HudLayout l;
    const float W = std::max(canvas.x, 1.f), H = std::max(canvas.y, 1.f);
    for (const DefaultPlace& d : kDefaults) {
        HudControl c;
        c.name = d.name;
        c.center.x = Clamp01((d.side == 'L' ? d.x : W - d.x) / W);
        c.center.y = Clamp01((d.edge == 'B' ? d.y : H - d.y) / H);
        c.size = {d.w, d.h};
        l.controls.push_back(c);
    }
    HudControl look;
    look.name = "Look";
    look.area = true;
    look.center = {Clamp01((kLookLeft + 1) * 0.5f), Clamp01(kLookTop * 0.5f)};
    look.size = {(1 - kLookLeft) * W, kLookTop * H};
    l.controls.insert(l.controls.begin() + 1, look);
    return l;
}

HudControl* HudLayout::Find(std::string_view name) {
    for (HudControl& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

const HudControl* HudLayout::Find(std::string_view name) const { return const_cast<HudLayout*>(this)->Find(name); }

HudRect HudLayout::RectOf(const HudControl& c, const Vec2& canvas) const {
    const Vec2 half = c.size * (c.scale * 0.5f);
    const Vec2 mid{c.center.x * canvas.x, c.center.y * canvas.y};
    return {mid - half, mid + half};
}

void HudLayout::Place(HudControl& c, Vec2 center, const Vec2& canvas, float inset, float grid) {
    if (canvas.x <= 0 || canvas.y <= 0) return;
    Vec2 mid{Clamp01(center.x) * canvas.x, Clamp01(center.y) * canvas.y};
    if (grid > 0) {
        mid.x = std::round(mid.x / grid) * grid;
        mid.y = std::round(mid.y / grid) * grid;
    }
    // Held inside: the whole shape on screen and clear of the inset at both sides. A shape wider
    // than the room left is centred.
    const Vec2 half = c.size * (c.scale * 0.5f);
    const float left = std::max(inset, 0.f) + half.x, right = canvas.x - std::max(inset, 0.f) - half.x;
    mid.x = left <= right ? std::clamp(mid.x, left, right) : canvas.x * 0.5f;
    mid.y = half.y <= canvas.y - half.y ? std::clamp(mid.y, half.y, canvas.y - half.y) : canvas.y * 0.5f;
    c.center = {Clamp01(mid.x / canvas.x), Clamp01(mid.y / canvas.y)};
}

void HudLayout::HoldInside(const Vec2& canvas, float inset) {
    for (HudControl& c : controls) Place(c, c.center, canvas, inset);
}

void HudLayout::SetScale(HudControl& c, float scale, const Vec2& canvas, float inset) {
    c.scale = std::clamp(std::isfinite(scale) ? scale : 1.f, kMinScale, kMaxScale);
    Place(c, c.center, canvas, inset);
}

float HudLayout::ClampOpacity(float v) { return std::clamp(std::isfinite(v) ? v : 1.f, kMinOpacity, kMaxOpacity); }

void HudLayout::Mirror() {
    for (HudControl& c : controls) c.center.x = 1 - Clamp01(c.center.x);
}

bool HudLayout::Overlapping(const HudControl& c, const Vec2& canvas) const {
    if (c.area) return false;
    // The controls are round (the stick's base, the buttons' discs): two overlap when their
    // circles do.
    auto mid = [&](const HudControl& k) { return Vec2{k.center.x * canvas.x, k.center.y * canvas.y}; };
    auto radius = [](const HudControl& k) { return std::min(k.size.x, k.size.y) * k.scale * 0.5f; };
    for (const HudControl& o : controls) {
        if (&o == &c || o.area) continue;
        const Vec2 d = mid(o) - mid(c);
        const float r = radius(o) + radius(c);
        if (d.x * d.x + d.y * d.y < r * r) return true;
    }
    return false;
}

std::string HudLayout::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (const HudControl& c : controls)
        j[c.name] = {{"x", c.center.x}, {"y", c.center.y}, {"scale", c.scale}, {"opacity", c.opacity}};
    return nlohmann::json{{"version", 1}, {"controls", j}}.dump();
}

std::optional<HudLayout> HudLayout::FromJson(std::string_view text, const HudLayout& base) {
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("controls") || !j["controls"].is_object()) return std::nullopt;
    HudLayout l = base;
    auto num = [](const nlohmann::json& o, const char* key, float def) {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<float>() : def;
    };
    for (HudControl& c : l.controls) {
        auto it = j["controls"].find(c.name);
        if (it == j["controls"].end() || !it->is_object()) continue;
        c.center = {Clamp01(num(*it, "x", c.center.x)), Clamp01(num(*it, "y", c.center.y))};
        const float s = num(*it, "scale", c.scale);
        c.scale = std::clamp(std::isfinite(s) ? s : 1.f, kMinScale, kMaxScale);
        c.opacity = ClampOpacity(num(*it, "opacity", c.opacity));
    }
    return l;
}

WindowShape HudLayout::ShapeOf(int w, int h) {
    if (w < h) std::swap(w, h);
    if (h <= 0) return WindowShape::Desktop;
    const float aspect = float(w) / float(h);
    if (aspect >= 1.95f) return WindowShape::Phone;
    if (aspect < 1.6f) return WindowShape::Tablet;
    // A small wide window is a phone held sideways.
    return h < 500 ? WindowShape::Phone : WindowShape::Desktop;
}

std::string HudLayout::StoreKey(WindowShape shape) {
    switch (shape) {
    case WindowShape::Phone: return "hudLayout.phone";
    case WindowShape::Tablet: return "hudLayout.tablet";
    case WindowShape::Desktop: break;
    }
    return "hudLayout.desktop";
}

} // namespace ps::game
