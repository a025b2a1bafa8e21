/*
 * Turns a pointer click or a call to Press into onClick, testing IsInteractable at that moment for
 * both.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiFields.h"

namespace ps {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& b) {
    ui_fields::SelectableFields(b);
    ui_fields::Calls(b, "onClick", &Button::onClick);
}

} // namespace ps
