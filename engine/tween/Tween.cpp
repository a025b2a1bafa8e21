/*
 * Builds tweens and sequences and registers them with the current world's TweenSystem. Each
 * property factory wraps a getter and setter on the object's Transform in a ValueProperty and
 * passes it through Make, which gives the core to the system and returns a handle that owns
 * nothing. The SequenceHandle methods then lay out a timeline: Adopt takes a tween back from the
 * system and gives it to the sequence, so the layout has to be finished before the sequence
 * starts. The Tweens functions at the end forward to the system by object id.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace ps {

namespace detail {

// Reached from TweenControl::Controllable when Kill, Complete, Pause or Play is called on a tween
// that has a parent; the call itself then does nothing.
void WarnNested() { Log::Warning("a tween inside a sequence is run by its sequence; control the sequence"); }

namespace {
TweenSystem* SystemOrComplain() {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys) {
        // One flag for the whole run, not per world: the error is logged the first time, while
        // later callers still get null.
        static bool told = false;
        if (!told) Log::Error("no TweenSystem in the current world: tweens do nothing");
        told = true;
    }
    return sys;
}

TweenHandle Make(TweenCore::Kind kind, std::unique_ptr<TweenProperty> property, float duration, Object* target) {
    TweenSystem* sys = SystemOrComplain();
    if (!sys) return {};
    auto core = std::make_unique<TweenCore>(kind);
    // Negative durations become 0. Goto then takes u as 1 and counts the tween as done, so it
    // lands on its end value at its first evaluation.
    core->duration = duration > 0 ? duration : 0;
    core->property = std::move(property);
    core->SetTarget(target);
    return TweenHandle(sys->Add(std::move(core)));
}

template <class T>
TweenHandle Prop(SceneObject* o, const char* what, std::function<T()> get, std::function<void(const T&)> set,
                 const T& to, float duration) {
    // The factories build their lambdas around a null Transform pointer when the object is null.
    // Returning here, before a property exists, is what keeps those lambdas from being called.
    if (!o) {
        Log::Error(std::string("Tween::") + what + " without an object");
        return {};
    }
    return Make(TweenCore::Kind::Tweener, std::make_unique<ValueProperty<T>>(std::move(get), std::move(set), to),
                duration, o);
}
} // namespace

TweenHandle MakeTween(std::unique_ptr<TweenProperty> property, float duration, Object* target) {
    return Make(TweenCore::Kind::Tweener, std::move(property), duration, target);
}

bool CheckOwner(const Object* owner, const char* what) {
    if (owner) return true;
    Log::Error(std::string("Tween::") + what + " without an owner: nothing made");
    return false;
}

} // namespace detail

namespace Tween {
using detail::Prop;

// The getters and setters below run only while the object lives: the system drops a tween
// whose target is gone before stepping it.

TweenHandle Move(SceneObject* o, const Vec3& to, float d) {
    Transform* t = o ? &o->transform() : nullptr;
    return Prop<Vec3>(o, "Move", [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to, d);
}

namespace {
// One axis of a position: the other two keep whatever they are when each step is applied.
TweenHandle MoveAxis(SceneObject* o, int axis, bool local, float to, float d) {
    Transform* t = o ? &o->transform() : nullptr;
    // Each step reads the whole vector afresh and replaces one component, so MoveX and MoveY can
    // run on the same object together. At (1, 2, 3), an x step to 5 writes (5, 2, 3).
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](const float& v) {
        Vec3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return Prop<float>(o, local ? "LocalMove" : "Move", get, set, to, d);
}
} // namespace

TweenHandle MoveX(SceneObject* o, float to, float d) { return MoveAxis(o, 0, false, to, d); }
TweenHandle MoveY(SceneObject* o, float to, float d) { return MoveAxis(o, 1, false, to, d); }
TweenHandle MoveZ(SceneObject* o, float to, float d) { return MoveAxis(o, 2, false, to, d); }
TweenHandle LocalMoveX(SceneObject* o, float to, float d) { return MoveAxis(o, 0, true, to, d); }
TweenHandle LocalMoveY(SceneObject* o, float to, float d) { return MoveAxis(o, 1, true, to, d); }
TweenHandle LocalMoveZ(SceneObject* o, float to, float d) { return MoveAxis(o, 2, true, to, d); }

TweenHandle LocalMove(SceneObject* o, const Vec3& to, float d) {
    Transform* t = o ? &o->transform() : nullptr;
    return Prop<Vec3>(
        o, "LocalMove", [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, to, d);
}

TweenHandle Scale(SceneObject* o, const Vec3& to, float d) {
    Transform* t = o ? &o->transform() : nullptr;
    return Prop<Vec3>(o, "Scale", [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to, d);
}

TweenHandle Scale(SceneObject* o, float uniform, float d) { return Scale(o, Vec3(uniform), d); }

namespace {
TweenHandle RotateImpl(SceneObject* o, const Vec3& euler, float d, RotateMode mode, bool local) {
    Transform* t = o ? &o->transform() : nullptr;
    const char* what = local ? "LocalRotate" : "Rotate";
    // Interpolating the angles as plain numbers keeps full turns: from 0 to 720 degrees, half
    // progress is 360. The quaternion path below sees 720 as the same orientation as 0 and would
    // show no turn.
    if (mode == RotateMode::FastBeyond360) {
        auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
        auto set = [t, local](const Vec3& v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); };
        return Prop<Vec3>(o, what, get, set, euler, d);
    }
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quat& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    return Prop<Quat>(o, what, get, set, Euler(euler), d);
}
} // namespace

TweenHandle Rotate(SceneObject* o, const Vec3& e, float d, RotateMode m) { return RotateImpl(o, e, d, m, false); }
TweenHandle LocalRotate(SceneObject* o, const Vec3& e, float d, RotateMode m) { return RotateImpl(o, e, d, m, true); }

namespace {
TweenHandle VirtualFor(Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no getter to read a start from, so SetFrom below has to supply it before the tween
    // starts. An empty onValue is tolerated: the tween still runs its time and completes.
    auto p = std::make_unique<ValueProperty<float>>(nullptr, [f = std::move(onValue)](const float& v) {
        if (f) f(v);
    }, to);
    p->SetFrom(from);
    return detail::MakeTween(std::move(p), duration, owner);
}
} // namespace

TweenHandle Virtual(Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    if (!detail::CheckOwner(owner, "Virtual")) return {};
    return VirtualFor(owner, from, to, duration, std::move(onValue));
}

TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    return VirtualFor(nullptr, from, to, duration, std::move(onValue));
}

TweenHandle DelayedCall(Object* owner, float delay, std::function<void()> callback) {
    if (!detail::CheckOwner(owner, "DelayedCall")) return {};
    // With zero duration, the first evaluation after the delay completes the tween and fires the
    // callback. With a delay of 0.5 and frames of 0.2, the third frame brings the elapsed delay to
    // 0.6 and makes the call.
    return detail::MakeTween(nullptr, 0, owner).SetDelay(delay).OnComplete(std::move(callback));
}

TweenHandle DelayedCall(float delay, std::function<void()> callback) {
    return detail::MakeTween(nullptr, 0, nullptr).SetDelay(delay).OnComplete(std::move(callback));
}

SequenceHandle Sequence(Object* owner) {
    if (!detail::CheckOwner(owner, "Sequence")) return {};
    // The sequence starts with duration 0 and grows as tweens, intervals and callbacks are added.
    // The owner is stored as its target, so Tweens::KillAll(owner) reaches the sequence too.
    TweenHandle h = detail::Make(TweenCore::Kind::Sequence, nullptr, 0, owner);
    return SequenceHandle(h.core());
}

SequenceHandle Sequence() {
    TweenHandle h = detail::Make(TweenCore::Kind::Sequence, nullptr, 0, nullptr);
    return SequenceHandle(h.core());
}

} // namespace Tween

// ---------------------------------------------------------------- sequences

bool SequenceHandle::Adopt(const TweenHandle& tween, float start) {
    TweenCore* seq = core();
    TweenCore* child = tween.core();
    if (!seq || !child) return false;
    // Goto sets started before it runs any callback, so this check also stops a sequence's own
    // callbacks from inserting into items while EvaluateTimeline is walking it.
    if (seq->started) {
        Log::Error("a sequence cannot take new tweens once it has started");
        return false;
    }
    if (child == seq || child->parent) {
        Log::Error("a tween can sit in one sequence only");
        return false;
    }
    TweenSystem* sys = TweenSystem::Current();
    // Ownership moves from the system to this pointer and then into the sequence's items, so the
    // tween is no longer stepped by both.
    std::unique_ptr<TweenCore> owned = sys ? sys->Detach(child) : nullptr;
    if (!owned) {
        Log::Error("only a tween that has not started can join a sequence");
        return false;
    }
    // A nested tween runs on its sequence's clock; its delay becomes part of its place.
    const float at = start + owned->delay;
    // Children are driven through Goto, which doesn't look at delay. Appending a 2 s tween with a
    // 0.5 s delay to a 1 s sequence places it at 1.5 and makes the sequence 3.5 s long; a
    // following Join also starts at 1.5.
    owned->delay = 0;
    seq->lastStart = at;
    seq->Insert(at, std::move(owned));
    return true;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The duration is the end of the longest content, not of the last tween added: after Append of
    // 1 s and Join of 3 s, the next Append starts at 3.
    if (TweenCore* s = core()) Adopt(tween, s->duration);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    // Intervals and callbacks leave lastStart alone, so a Join after AppendInterval still lines up
    // with the last tween, not with the end of the gap.
    if (TweenCore* s = core()) Adopt(tween, s->lastStart);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    // A time past the current end leaves a gap and lengthens the sequence; a negative start is
    // raised to 0 by the core.
    Adopt(tween, time);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Adds no item, just length: the next Append starts later, or, at the end of the chain,
    // completion comes later.
    if (TweenCore* s = core(); s && !s->started && seconds > 0) s->duration += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    TweenCore* s = core();
    if (!s || s->started || seconds <= 0) return *this;
    // Shifting every start by the same amount keeps the items sorted. Starts 0 and 1 in a 2 s
    // sequence become 0.5 and 1.5 in 2.5 s after an interval of 0.5; lastStart moves along so that
    // Join still matches.
    for (auto& it : s->items) it.start += seconds;
    s->duration += seconds;
    s->lastStart += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    // The callback takes no time, so a tween appended next gets the same start. Items with equal
    // starts keep the order they were added, so the callback runs first.
    if (TweenCore* s = core(); s && !s->started) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> callback) {
    // A time beyond the current end lengthens the sequence to reach it.
    if (TweenCore* s = core(); s && !s->started) s->InsertCallback(time, std::move(callback));
    return *this;
}

// ---------------------------------------------------------------- management

namespace Tweens {

int KillAll(Object* target, bool complete) {
    TweenSystem* sys = TweenSystem::Current();
    // A null target kills nothing and gives 0; it does not fall back to killing everything.
    return sys && target ? sys->Kill(target->id(), complete) : 0;
}

int KillAll(bool complete) {
    TweenSystem* sys = TweenSystem::Current();
    return sys ? sys->KillAll(complete) : 0;
}

bool IsTweening(Object* target) {
    TweenSystem* sys = TweenSystem::Current();
    return sys && target && sys->IsTweening(target->id());
}

int Count() {
    TweenSystem* sys = TweenSystem::Current();
    return sys ? int(sys->count()) : 0;
}

} // namespace Tweens

} // namespace ps
