#pragma once
// Making tweens. Each factory binds the tween to what it animates, so it dies with it:
//     Tween::LocalMoveY(panel, -1100, 0.5f).SetEase(Ease::OutQuint).SetUnscaled();
//     auto s = Tween::Sequence();
//     s.Append(Tween::Scale(obj, 1.5f, 0.1f)).Append(Tween::Scale(obj, 0.8f, 0.12f));
// Start values are read when a tween starts (after its delay; inside a sequence, when the
// sequence reaches it). A sequence dies (without callbacks) as soon as any object one of its tweens
// animates is gone; a tween or sequence whose callbacks use some other object should SetLink it.
// Tweens that animate no object (values, delayed calls, bare sequences) take an owner, which a
// behaviour passes as `this`, so that they die with it:
//     Tween::DelayedCall(this, 0.5f, [this] { Hide(); });
//     Tween::Virtual(this, 0, 1, 0.3f, [this](float v) { fill = v; }).OnComplete([this] { Done(); });
// An object counts as gone from the moment its destruction is asked for. A tween that runs code
// (callbacks or a setter) and is bound to nothing is an error in the log at its first step.
// Tweens need a TweenSystem in the current world; without one a factory
// logs an error and returns an empty handle. UI properties (alpha, colour, anchored position)
// are in engine/ui/UiTweens.h.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace ps {

enum class RotateMode : uint8_t {
    Fast,          // the shortest turn to the target orientation
    FastBeyond360, // Euler angles interpolated as numbers: 720 turns twice
};

namespace detail {
TweenHandle MakeTween(std::unique_ptr<TweenProperty> property, float duration, Object* target);
// False (logged) when a factory that wants an owner gets none.
bool CheckOwner(const Object* owner, const char* what);
} // namespace detail

namespace Tween {

TweenHandle Move(SceneObject* object, const Vec3& to, float duration);
TweenHandle MoveX(SceneObject* object, float to, float duration);
TweenHandle MoveY(SceneObject* object, float to, float duration);
TweenHandle MoveZ(SceneObject* object, float to, float duration);
TweenHandle LocalMove(SceneObject* object, const Vec3& to, float duration);
TweenHandle LocalMoveX(SceneObject* object, float to, float duration);
TweenHandle LocalMoveY(SceneObject* object, float to, float duration);
TweenHandle LocalMoveZ(SceneObject* object, float to, float duration);
TweenHandle Scale(SceneObject* object, const Vec3& to, float duration);
TweenHandle Scale(SceneObject* object, float uniform, float duration);
TweenHandle Rotate(SceneObject* object, const Vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(SceneObject* object, const Vec3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);

// Any value through a getter and a setter (float, Vec2, Vec3, Vec4, Color, Quat), bound to `owner`
// (the object or component whose state the getter and setter reach).
template <class T>
TweenHandle To(Object* owner, std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
               float duration) {
    if (!detail::CheckOwner(owner, "To")) return {};
    return detail::MakeTween(std::make_unique<ValueProperty<T>>(std::move(getter), std::move(setter), to), duration,
                             owner);
}
// A number running from `from` to `to`, handed to `onValue` on every step; dies with `owner`.
TweenHandle Virtual(Object* owner, float from, float to, float duration, std::function<void(float)> onValue);
// Calls `callback` after `delay` seconds (a tween with no value) unless `owner` is gone by then.
TweenHandle DelayedCall(Object* owner, float delay, std::function<void()> callback);
// A sequence bound to `owner` as well as to what its tweens animate.
SequenceHandle Sequence(Object* owner);

// The same bound to nothing: give them SetTarget or SetLink before they run code.
template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, const T& to, float duration) {
    return detail::MakeTween(std::make_unique<ValueProperty<T>>(std::move(getter), std::move(setter), to), duration,
                             nullptr);
}
TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle DelayedCall(float delay, std::function<void()> callback);
SequenceHandle Sequence();

} // namespace Tween

namespace Tweens {
// Kills the tweens of `target` (an object also reaches the tweens of its components) and the
// sequences that hold one; with `complete` they end first. Returns how many were killed.
int KillAll(Object* target, bool complete = false);
// Every tween of the current world.
int KillAll(bool complete = false);
bool IsTweening(Object* target);
int Count();
} // namespace Tweens

} // namespace ps
