#include "engine/ui/Button.h"

namespace ps {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace ps
