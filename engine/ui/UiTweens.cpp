#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Slider.h"

namespace ps::Tween {

namespace {
// The getter and setter run only while `target` lives: the tween system drops a tween whose
// target is gone before stepping it.
template <class T, class Target>
TweenHandle Bound(Target* target, const char* what, std::function<T()> get, std::function<void(const T&)> set,
                  const T& to, float duration) {
    if (!target) {
        Log::Error(std::string("Tween::") + what + " without a target");
        return {};
    }
    return detail::MakeTween(std::make_unique<ValueProperty<T>>(std::move(get), std::move(set), to), duration, target);
}
} // namespace

TweenHandle Fade(CanvasGroup* g, float alpha, float d) {
    return Bound<float>(g, "Fade", [g] { return g->alpha; }, [g](const float& v) { g->alpha = v; }, alpha, d);
}

TweenHandle Fade(Graphic* g, float alpha, float d) {
    return Bound<float>(g, "Fade", [g] { return g->color.a; }, [g](const float& v) { g->color.a = v; }, alpha, d);
}

TweenHandle Color(Graphic* g, const ps::Color& to, float d) {
    return Bound<ps::Color>(g, "Color", [g] { return g->color; }, [g](const ps::Color& v) { g->color = v; }, to, d);
}

TweenHandle AnchorPos(LayoutRect* r, const Vec2& to, float d) {
    return Bound<Vec2>(r, "AnchorPos", [r] { return r->AnchoredPosition(); },
                       [r](const Vec2& v) { r->SetAnchoredPosition(v); }, to, d);
}

TweenHandle AnchorPosX(LayoutRect* r, float to, float d) {
    return Bound<float>(r, "AnchorPosX", [r] { return r->AnchoredPosition().x; },
                        [r](const float& v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, to, d);
}

TweenHandle AnchorPosY(LayoutRect* r, float to, float d) {
    return Bound<float>(r, "AnchorPosY", [r] { return r->AnchoredPosition().y; },
                        [r](const float& v) { r->SetAnchoredPosition({r->AnchoredPosition().x, v}); }, to, d);
}

TweenHandle SizeDelta(LayoutRect* r, const Vec2& to, float d) {
    return Bound<Vec2>(r, "SizeDelta", [r] { return r->sizeDelta; }, [r](const Vec2& v) { r->SetSizeDelta(v); }, to,
                       d);
}

TweenHandle FillAmount(Image* i, float to, float d) {
    return Bound<float>(i, "FillAmount", [i] { return i->fillAmount; }, [i](const float& v) { i->SetFillAmount(v); },
                        to, d);
}

TweenHandle Value(Slider* s, float to, float d) {
    return Bound<float>(s, "Value", [s] { return s->Value(); }, [s](const float& v) { s->SetValue(v); }, to, d);
}

} // namespace ps::Tween
