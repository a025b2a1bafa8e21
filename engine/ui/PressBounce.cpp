/*
 * Answers a press and a release with scale tweens on the object. Tweens still running on it are
 * killed first, so a quick tap turns back from whatever scale the dip had reached instead of
 * having two tweens write it.
 */
#include "engine/ui/PressBounce.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace ps {

void PressBounce::OnPointerDown(PointerEventData&) {
    Tweens::KillAll(gameObject());
    Tween::Scale(gameObject(), pressedScale, downTime).SetEase(Ease::OutQuad).SetUnscaled();
}

void PressBounce::OnPointerUp(PointerEventData&) {
    Tweens::KillAll(gameObject());
    Tween::Scale(gameObject(), 1.0f, upTime).SetEase(Ease::OutBounce).SetUnscaled();
}

void PressBounce::OnDeactivate() {
    // Killed before the reset below, since a running tween would write over the full size.
    Tweens::KillAll(gameObject());
    transform().SetLocalScale({1, 1, 1});
}

void PressBounce::Describe(TypeBuilder<PressBounce>& b) {
    b.Field("pressedScale", &PressBounce::pressedScale)
        .Field("downTime", &PressBounce::downTime)
        .Field("upTime", &PressBounce::upTime);
}

} // namespace ps
