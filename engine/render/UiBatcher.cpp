#include "engine/render/UiBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"

namespace ps {

UiBatcher::UiBatcher(const Font* font, GlyphAtlas* glyphs, SpriteAtlas* sprites)
    : font_(font), glyphs_(glyphs), sprites_(sprites) {}

void UiBatcher::SetClip(bool clipped, const UiRect& clip) {
    UiBatch& last = batches_.back();
    if (last.quadCount == 0) { // nothing drawn under the previous clip: reuse the batch
        last.clipped = clipped;
        last.clip = clip;
        return;
    }
    if (last.clipped == clipped && (!clipped || last.clip == clip)) return;
    batches_.push_back({uint32_t(quadCount()), 0, clipped, clip});
}

bool UiBatcher::Hidden(const UiRect& b) const {
    if (clipStack_.empty()) return false;
    const UiRect& c = clipStack_.back();
    return b.right() <= c.x || b.bottom() <= c.y || b.x >= c.right() || b.y >= c.bottom();
}

void UiBatcher::Build(const UiDrawList& list) {
    vertices_.clear();
    batches_.clear();
    clipStack_.clear();
    batches_.push_back({});
    if (glyphs_) glyphs_->BeginFrame();
    if (sprites_) sprites_->BeginFrame();
    bool warnedPop = false;
    for (const UiItem& item : list.items()) {
        switch (item.kind) {
        case UiItemKind::Quad: AddQuadItem(list.quad(item.index)); break;
        case UiItemKind::Text: AddTextItem(list.text(item.index)); break;
        case UiItemKind::PushClip: {
            UiRect r = list.clip(item.index);
            if (!clipStack_.empty()) r = UiRect::Intersect(r, clipStack_.back());
            clipStack_.push_back(r);
            SetClip(true, r);
            break;
        }
        case UiItemKind::PopClip:
            if (clipStack_.empty()) {
                if (!warnedPop) Log::Warning("UI draw list pops a clip it never pushed");
                warnedPop = true;
                break;
            }
            clipStack_.pop_back();
            if (clipStack_.empty()) SetClip(false, {});
            else SetClip(true, clipStack_.back());
            break;
        }
    }
    if (batches_.back().quadCount == 0) batches_.pop_back();
}

void UiBatcher::Emit(const Vec2 corners[4], const Vec2 uv[4], const Vec2 local[4], const Vec2& half, uint32_t color,
                     uint32_t color2, const Vec4& shape) {
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uv[i], local[i], half, color, color2, shape});
    batches_.back().quadCount++;
}

void UiBatcher::AddQuadItem(const UiQuad& q) {
    if (q.rect.w <= 0 || q.rect.h <= 0) return;
    if (q.fill != UiFill::None && q.fillAmount <= 0) return;
    bool hasShadow = q.shadowSize > 0 && q.shadowColor.a > 0;
    bool hasBorder = q.borderWidth > 0 && q.borderColor.a > 0;
    if (q.color.a <= 0 && !hasShadow && !hasBorder) return;

    Vec2 half{q.rect.w * 0.5f, q.rect.h * 0.5f};
    Vec2 centre{q.rect.x + half.x, q.rect.y + half.y};
    float radius = std::clamp(q.cornerRadius, 0.0f, std::min(half.x, half.y));
    float cs = 1, sn = 0;
    if (q.rotation != 0) {
        cs = std::cos(q.rotation * kDeg2Rad);
        sn = std::sin(q.rotation * kDeg2Rad);
    }
    // Bounds for culling against the clip: the rotated rect's circle, plus the shadow.
    float reach = (q.rotation != 0 ? glm::length(half) : 0) + (hasShadow ? q.shadowSize + 2 : 0);
    UiRect bounds = q.rotation != 0 ? UiRect{centre.x - reach, centre.y - reach, reach * 2, reach * 2}
                                    : UiRect{q.rect.x - reach, q.rect.y - reach, q.rect.w + 2 * reach, q.rect.h + 2 * reach};
    if (hasShadow) {
        bounds.x += std::min(q.shadowOffset.x, 0.0f);
        bounds.y += std::min(q.shadowOffset.y, 0.0f);
        bounds.w += std::abs(q.shadowOffset.x);
        bounds.h += std::abs(q.shadowOffset.y);
    }
    if (Hidden(bounds)) return;

    // Positions from local coordinates (pixels from the centre, unrotated): the shader measures
    // the shape in its own frame, so fills and rotation need no extra work there.
    auto place = [&](Vec2 c, const Vec2 local[4], Vec2 out[4]) {
        for (int i = 0; i < 4; ++i) out[i] = c + Vec2(local[i].x * cs - local[i].y * sn, local[i].x * sn + local[i].y * cs);
    };
    auto box = [](Vec2 lo, Vec2 hi, Vec2 local[4]) {
        local[0] = lo, local[1] = {hi.x, lo.y}, local[2] = hi, local[3] = {lo.x, hi.y};
    };
    const Vec2 white = SpriteAtlas::whiteTexel();
    Vec2 corners[4], local[4], uv[4] = {white, white, white, white};

    if (hasShadow) {
        Vec2 g = half + Vec2(q.shadowSize);
        box(-g, g, local);
        place(centre + q.shadowOffset, local, corners);
        Emit(corners, uv, local, half, PackColor(q.shadowColor), 0, {radius, 0, q.shadowSize, float(kUiShadow)});
    }

    const AtlasSprite* sprite = !q.sprite.empty() && sprites_ ? sprites_->Get(q.sprite) : nullptr;
    const int mode = sprite ? kUiSprite : kUiShape;
    const uint32_t color = PackColor(q.color), border = PackColor(q.borderColor);
    const Vec4 shape{radius, hasBorder ? q.borderWidth : 0.0f, 0, float(mode)};
    auto emitLocal = [&](const Vec2 l[4]) {
        place(centre, l, corners);
        if (sprite)
            for (int i = 0; i < 4; ++i) {
                Vec2 t = (l[i] + half) / (2.0f * half); // 0..1 over the rect, a bit beyond at the apron
                uv[i] = {float(sprite->x) + t.x * float(sprite->w), float(sprite->y) + t.y * float(sprite->h)};
            }
        Emit(corners, uv, l, half, color, border, shape);
    };

    // One extra pixel around the rect lets the edge antialias without being cut by the quad.
    const Vec2 g = half + Vec2(1);
    const float amount = std::min(q.fillAmount, 1.0f);
    if (q.fill == UiFill::None || amount >= 1) {
        box(-g, g, local);
        emitLocal(local);
    } else if (q.fill == UiFill::Horizontal || q.fill == UiFill::Vertical) {
        // A bar: the quad is cut where the fill ends; the shape keeps the full rect's corners.
        Vec2 lo = -g, hi = g;
        if (q.fill == UiFill::Horizontal) {
            if (q.fillOrigin == 1) lo.x = half.x - 2 * half.x * amount;
            else hi.x = -half.x + 2 * half.x * amount;
        } else {
            if (q.fillOrigin == 1) hi.y = -half.y + 2 * half.y * amount; // from the top (y down)
            else lo.y = half.y - 2 * half.y * amount;                    // from the bottom
        }
        box(lo, hi, local);
        emitLocal(local);
    } else {
        // A clock wipe: a fan of triangles from the centre, from the origin edge's midpoint round
        // to the fill angle, through the corners it passes.
        static const Vec2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}; // bottom, right, top, left
        const Vec2 s0 = kStart[std::clamp(q.fillOrigin, 0, 3)];
        const float sign = q.fillClockwise ? 1.0f : -1.0f; // with y down, positive turns clockwise
        const float end = amount * 6.2831853f;
        auto angleOf = [&](Vec2 p) {
            float a = std::atan2(sign * (s0.x * p.y - s0.y * p.x), glm::dot(s0, p));
            return a < 0 ? a + 6.2831853f : a;
        };
        auto pointAt = [&](float a) {
            float c = std::cos(a), sn2 = std::sin(a) * sign;
            Vec2 d{s0.x * c - s0.y * sn2, s0.x * sn2 + s0.y * c};
            float t = std::min(std::abs(d.x) > 1e-6f ? g.x / std::abs(d.x) : 1e9f,
                               std::abs(d.y) > 1e-6f ? g.y / std::abs(d.y) : 1e9f);
            return d * t;
        };
        Vec2 fan[6];
        float angles[4];
        int n = 0;
        const Vec2 rectCorners[4] = {{-g.x, -g.y}, {g.x, -g.y}, {g.x, g.y}, {-g.x, g.y}};
        for (const Vec2& c : rectCorners) angles[n++] = angleOf(c);
        std::sort(angles, angles + 4);
        int m = 0;
        fan[m++] = pointAt(0);
        for (float a : angles)
            if (a > 0 && a < end) fan[m++] = pointAt(a);
        fan[m++] = pointAt(end);
        for (int i = 0; i + 1 < m; ++i) {
            const Vec2 tri[4] = {Vec2(0), fan[i], fan[i + 1], fan[i + 1]}; // a quad folded into a triangle
            emitLocal(tri);
        }
    }
}

void UiBatcher::AddTextItem(const UiText& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    if (!font_ || !font_->loaded() || !glyphs_) {
        if (!warnedNoFont_) Log::Warning("UI text skipped: no font loaded");
        warnedNoFont_ = true;
        return;
    }
    TextStyle style;
    style.fontSize = t.fontSize;
    style.color = t.color;
    style.hAlign = t.hAlign;
    style.vAlign = t.vAlign;
    style.wrap = t.wrap;
    style.rich = t.rich;
    style.lineSpacing = t.lineSpacing;
    layout_.Layout(*font_, t.text, style, t.rect.w, t.rect.h);
    int px = int(layout_.pixelSize());
    float outline = std::clamp(t.outlineWidth, 0.0f, float(GlyphAtlas::kMaxOutline));
    if (t.outlineColor.a <= 0) outline = 0;
    uint32_t outlineColor = PackColor(t.outlineColor);
    const int inset = std::max(GlyphAtlas::kMargin - int(std::ceil(outline)) - 1, 0);
    // Whole-pixel pen positions keep glyphs on the texel grid: crisp, no shimmer as text moves.
    float ox = std::round(t.rect.x), oy = std::round(t.rect.y);
    const Vec2 zero[4] = {};
    for (const LaidGlyph& g : layout_.glyphs()) {
        const AtlasGlyph& a = glyphs_->Get(g.codepoint, px);
        if (a.w == 0) continue;
        // The atlas keeps room for the widest outline; the quad only covers what this one needs
        // (fewer pixels to shade on every frame).
        float x0 = ox + std::round(g.x) + float(a.xoff + inset);
        float y0 = oy + std::round(g.baseline) + float(a.yoff + inset);
        UiRect r{x0, y0, float(a.w - 2 * inset), float(a.h - 2 * inset)};
        if (Hidden(r)) continue;
        const Vec2 corners[4] = {{x0, y0}, {x0 + r.w, y0}, {x0 + r.w, y0 + r.h}, {x0, y0 + r.h}};
        float u0 = float(a.x + inset), v0 = float(a.y + inset), u1 = u0 + r.w, v1 = v0 + r.h;
        const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Emit(corners, uv, zero, Vec2(0), PackColor(g.color), outlineColor, {0, outline, 0, float(kUiGlyph)});
    }
}

} // namespace ps
