/*
 * Takes part in the UI as a clipper while active, lending its own object's LayoutRect as the area.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"

namespace ps {

void RectMask::OnActivate() { UiAttach(*this, *this); }
void RectMask::OnDeactivate() { UiDetach(*this, *this); }

LayoutRect* RectMask::clipRect() const { return owner()->GetComponent<LayoutRect>(); }

} // namespace ps
