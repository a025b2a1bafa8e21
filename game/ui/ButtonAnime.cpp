/*
 * Scales a button up on pointer enter or press and back on leave or release. BaseScale is the
 * shared rest size, either captured on first activation or fixed earlier through UseBaseScale.
 */
#include "game/ui/ButtonAnime.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace ps::game {

void ButtonAnime::OnFirstActivate() {
    if (!baseGiven_) BaseScale = transform().localScale();
}

void ButtonAnime::UseBaseScale(const Vec3& scale) {
    BaseScale = scale;
    baseGiven_ = true;
}

void ButtonAnime::Grow() {
    // The target derives from BaseScale, not the current scale, so repeated events don't
    // accumulate: 1 x 1.15 stays 1.15.
    Tween::Scale(gameObject(), BaseScale * Rate, btnTime).SetEase(Ease::OutBounce).SetUnscaled();
}

void ButtonAnime::Shrink() {
    Tween::Scale(gameObject(), BaseScale, btnTime).SetEase(Ease::OutBounce).SetUnscaled();
}

void ButtonAnime::OnPointerEnter(PointerEventData&) { Grow(); }
void ButtonAnime::OnPointerLeave(PointerEventData&) { Shrink(); }
void ButtonAnime::OnPointerDown(PointerEventData&) { Grow(); }
void ButtonAnime::OnPointerUp(PointerEventData&) { Shrink(); }

void ButtonAnime::Describe(TypeBuilder<ButtonAnime>& b) {
    b.Field("Rate", &ButtonAnime::Rate).Field("btnTime", &ButtonAnime::btnTime);
}

} // namespace ps::game
