/*
 * Records UI drawing as one ordered list of items, each naming a kind and, except for a clip pop,
 * an index into that kind's array. Clear resets the quad and text counts but keeps their arrays,
 * so later adds refill the old slots before growing.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

namespace ps {

UiRect UiRect::Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    // Disjoint rects clamp to zero size: x spans 0..10 and 20..30 give x0 = 20, x1 = 10 and width
    // 0, not -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UiDrawList::Clear() {
    items_.clear();
    clips_.clear();
    quadCount_ = 0;
    textCount_ = 0;
}

namespace {
// Resets a reused slot to defaults without giving up the capacity of its strings.
template <class T, class S>
void ResetKeepingString(T& slot, S T::*str) {
    // Taken out first, because assigning T{} below would replace the string and its buffer.
    S keep = std::move(slot.*str);
    keep.clear();
    slot = T{};
    slot.*str = std::move(keep);
}
} // namespace

// The returned reference lasts only until a later add grows quads_, so fill it in before adding
// another quad.
UiQuad& UiDrawList::AddQuad() {
    if (quadCount_ == quads_.size()) quads_.emplace_back();
    else ResetKeepingString(quads_[quadCount_], &UiQuad::sprite);
    items_.push_back({UiItemKind::Quad, uint32_t(quadCount_)});
    return quads_[quadCount_++];
}

UiText& UiDrawList::AddText() {
    if (textCount_ == texts_.size()) texts_.emplace_back();
    else ResetKeepingString(texts_[textCount_], &UiText::text);
    items_.push_back({UiItemKind::Text, uint32_t(textCount_)});
    return texts_[textCount_++];
}

void UiDrawList::AddQuad(const UiQuad& quad) {
    if (quadCount_ == quads_.size()) quads_.push_back(quad);
    else quads_[quadCount_] = quad;
    items_.push_back({UiItemKind::Quad, uint32_t(quadCount_++)});
}

void UiDrawList::AddText(const UiText& text) {
    if (textCount_ == texts_.size()) texts_.push_back(text);
    else texts_[textCount_] = text;
    items_.push_back({UiItemKind::Text, uint32_t(textCount_++)});
}

void UiDrawList::PushClip(const UiRect& rect) {
    clips_.push_back(rect);
    items_.push_back({UiItemKind::PushClip, uint32_t(clips_.size() - 1)});
}

void UiDrawList::PopClip() { items_.push_back({UiItemKind::PopClip, 0}); }

} // namespace ps
