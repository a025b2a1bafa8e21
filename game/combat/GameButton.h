#pragma once
// A pointer-event forwarder for a HUD control: pointer down, up and enter run their events. Each
// finger is its own pointer, so several controls can be held at once.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace ps::game {

class GameButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler {
public:
    static void Describe(TypeBuilder<GameButton>&) {}

    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onPointerEnter;

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
};

} // namespace ps::game
