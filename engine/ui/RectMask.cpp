#include "engine/ui/RectMask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"

namespace ps {

void RectMask::OnActivate() { MarkUiDirty(*this); }
void RectMask::OnDeactivate() { MarkUiDirty(*this); }

LayoutRect* RectMask::clipRect() const { return owner()->GetComponent<LayoutRect>(); }

} // namespace ps
