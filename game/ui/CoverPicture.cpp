#include "game/ui/CoverPicture.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

Vec2 CoverPicture::CoverSize(const Vec2& parent, float aspect) {
    if (aspect <= 0 || parent.x <= 0 || parent.y <= 0) return parent;
    const float height = std::max(parent.y, parent.x / aspect);
    return {height * aspect, height};
}

void CoverPicture::Fit() {
    LayoutRect* rect = gameObject()->GetComponent<LayoutRect>();
    if (!rect) return;
    const Vec2 parent = ParentFrameOf(*rect).size;
    if (parent == fitted_) return; // only when the screen changes
    fitted_ = parent;
    // Held at the top: a taller crop comes off the bottom, never off the title at the top.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(CoverSize(parent, aspect));
}

void CoverPicture::Describe(TypeBuilder<CoverPicture>& b) { b.Field("aspect", &CoverPicture::aspect); }

} // namespace ps::game
