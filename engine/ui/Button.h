#pragma once
// A button: onClick runs when a pointer that pressed it is released over it, while the button is
// interactable.
#include "engine/content/TypeFwd.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace ps {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& b);

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (does nothing when not interactable).
    void Press();
};

} // namespace ps
