#pragma once
// Tweens of UI properties, next to the transform and value tweens of engine/tween/Tween.h. Each
// is bound to the component it animates (and so dies with it; Tweens::KillAll(object) reaches
// it through the component's object).
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace ps {

class CanvasGroup;
class Graphic;
class Image;
class LayoutRect;
class Slider;

namespace Tween {

TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
// The alpha of an image's or text's colour.
TweenHandle Fade(Graphic* graphic, float alpha, float duration);
TweenHandle Color(Graphic* graphic, const ps::Color& to, float duration);
TweenHandle AnchorPos(LayoutRect* rect, const Vec2& to, float duration);
TweenHandle AnchorPosX(LayoutRect* rect, float to, float duration);
TweenHandle AnchorPosY(LayoutRect* rect, float to, float duration);
TweenHandle SizeDelta(LayoutRect* rect, const Vec2& to, float duration);
TweenHandle FillAmount(Image* image, float to, float duration);
// Through SetValue, so the slider's onValueChanged hears every step.
TweenHandle Value(Slider* slider, float to, float duration);

} // namespace Tween
} // namespace ps
