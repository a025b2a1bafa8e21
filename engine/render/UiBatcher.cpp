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
                     uint32_t color2, const Vec4& shape, const Vec4& fill) {
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uv[i], local[i], half, color, color2, shape, fill});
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

    // Corners of a box of half size `h` (plus `grow`) about `c`, rotated with the quad; the
    // local coordinates stay unrotated so the shader measures the shape in its own frame.
    auto box = [&](Vec2 c, Vec2 h, float grow, Vec2 out[4], Vec2 local[4]) {
        const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            Vec2 l = signs[i] * (h + Vec2(grow));
            local[i] = l;
            out[i] = c + Vec2(l.x * cs - l.y * sn, l.x * sn + l.y * cs);
        }
    };
    Vec4 fill{float(int(q.fill)), std::min(q.fillAmount, 1.0f), float(q.fillOrigin), q.fillClockwise ? 1.0f : 0.0f};
    Vec2 corners[4], local[4], uv[4] = {};

    if (hasShadow) {
        box(centre + q.shadowOffset, half, q.shadowSize, corners, local);
        Emit(corners, uv, local, half, PackColor(q.shadowColor), 0, {radius, 0, q.shadowSize, float(kUiShadow)}, fill);
    }

    // One extra pixel around the rect lets the edge antialias without being cut by the quad.
    box(centre, half, 1, corners, local);
    int mode = kUiShape;
    if (!q.sprite.empty() && sprites_) {
        if (const AtlasSprite* s = sprites_->Get(q.sprite)) {
            mode = kUiSprite;
            // Map the rect (not the grown quad) onto the sprite.
            for (int i = 0; i < 4; ++i) {
                Vec2 t = (local[i] + half) / (2.0f * half); // 0..1 over the rect, a bit beyond at the apron
                uv[i] = {float(s->x) + t.x * float(s->w), float(s->y) + t.y * float(s->h)};
            }
        }
    }
    Emit(corners, uv, local, half, PackColor(q.color), PackColor(q.borderColor),
         {radius, hasBorder ? q.borderWidth : 0.0f, 0, float(mode)}, fill);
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
    // Whole-pixel pen positions keep glyphs on the texel grid: crisp, no shimmer as text moves.
    float ox = std::round(t.rect.x), oy = std::round(t.rect.y);
    const Vec2 zero[4] = {};
    for (const LaidGlyph& g : layout_.glyphs()) {
        const AtlasGlyph& a = glyphs_->Get(g.codepoint, px);
        if (a.w == 0) continue;
        float x0 = ox + std::round(g.x) + float(a.xoff);
        float y0 = oy + std::round(g.baseline) + float(a.yoff);
        UiRect r{x0, y0, float(a.w), float(a.h)};
        if (Hidden(r)) continue;
        const Vec2 corners[4] = {{x0, y0}, {x0 + r.w, y0}, {x0 + r.w, y0 + r.h}, {x0, y0 + r.h}};
        const Vec2 uv[4] = {{float(a.x), float(a.y)},
                            {float(a.x + a.w), float(a.y)},
                            {float(a.x + a.w), float(a.y + a.h)},
                            {float(a.x), float(a.y + a.h)}};
        Emit(corners, uv, zero, Vec2(0), PackColor(g.color), outlineColor, {0, outline, 0, float(kUiGlyph)}, Vec4(0));
    }
}

} // namespace ps
