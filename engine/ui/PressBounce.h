#pragma once
// A small press effect for any UI object: it dips when pressed and bounces back to its size
// when released (out-bounce), on unscaled time so it works in a paused game too.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace ps {

class PressBounce : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<PressBounce>& b);

    float pressedScale = 0.88f;
    float downTime = 0.08f;
    float upTime = 0.45f;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDeactivate() override;
};

} // namespace ps
