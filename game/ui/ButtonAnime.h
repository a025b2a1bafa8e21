#pragma once
// The small bounce of a pressed or hovered button: up to BaseScale x Rate, back to BaseScale, each in
// btnTime seconds, out-bounce, on unscaled time (it works in a paused game).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace ps::game {

class ButtonAnime : public Behaviour,
                    public IPointerEnterHandler,
                    public IPointerLeaveHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<ButtonAnime>& b);

    float Rate = 1.15f;
    float btnTime = 0.25f;
    Vec3 BaseScale{1, 1, 1}; // captured on first activation unless given before

    void OnFirstActivate() override;
    // The rest scale to return to, whatever the button's scale is now (a pop-in holding it at 0).
    void UseBaseScale(const Vec3& scale);

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerLeave(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Grow();
    void Shrink();

private:
    bool baseGiven_ = false;
};

} // namespace ps::game
