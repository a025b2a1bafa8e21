/*
 * Forwards one pointer's press, drag and release on a control's shape to the layout panel, tagged
 * with the control's index.
 */
#include "game/hudlayout/HudControlShape.h"

#include "engine/content/TypeRegistry.h"
#include "game/hudlayout/HudLayoutPanel.h"

namespace ps::game {

void HudControlShape::OnPointerDown(PointerEventData& e) {
    // -1000000 marks a free shape; while one finger holds it, a second finger's press is ignored.
    if (!panel || pointer_ != -1000000) return;
    pointer_ = e.pointerId;
    panel->Grab(index, e.position);
}

void HudControlShape::OnDrag(PointerEventData& e) {
    if (panel && e.pointerId == pointer_) panel->DragTo(index, e.position);
}

void HudControlShape::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = -1000000;
    if (panel) panel->Drop(index);
}

void HudControlShape::Describe(TypeBuilder<HudControlShape>&) {}

} // namespace ps::game
