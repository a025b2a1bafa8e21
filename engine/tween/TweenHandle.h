#pragma once
// Chainable handles to tweens and sequences:
//     Tween::Scale(obj, 1.2f, 0.25f).SetEase(Ease::OutBounce).SetUnscaled().OnComplete([] {...});
// Every call on a handle whose tween has ended (or never existed) does nothing. A tween inside a
// sequence is run by its sequence: control it through the sequence.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/TweenCore.h"

namespace ps {

template <class Self>
class TweenControl {
public:
    Self& SetEase(Ease e) {
        if (TweenCore* c = core()) {
            c->ease = e;
            c->customEase = nullptr;
        }
        return self();
    }
    // A curve of its own (t in [0, 1] to eased progress).
    Self& SetEase(std::function<float(float)> curve) {
        if (TweenCore* c = core()) c->customEase = std::move(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (TweenCore* c = core(); c && !c->started) c->delay = seconds > 0 ? seconds : 0;
        return self();
    }
    // count -1 loops forever (not inside a sequence, where it counts as one loop).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (TweenCore* c = core(); c && !c->started) {
            c->loops = count == 0 ? 1 : count;
            c->loopType = type;
            if (c->duration <= 0 && c->loops < 0) c->loops = 1; // endless zero-length loops never end
        }
        return self();
    }
    // Unscaled tweens run on real time, on through pauses (time scale 0).
    Self& SetUnscaled(bool unscaled = true) {
        if (TweenCore* c = core()) c->unscaled = unscaled;
        return self();
    }
    Self& SetUpdate(bool unscaled) { return SetUnscaled(unscaled); }
    // The end value becomes an offset from the start value.
    Self& SetRelative(bool relative = true) {
        if (TweenCore* c = core(); c && !c->started) c->relative = relative;
        return self();
    }
    // Binds the tween to an object: it is killed (without callbacks) when the object dies, and
    // Tweens::KillAll(object) reaches it.
    Self& SetTarget(Object* object) {
        if (TweenCore* c = core()) c->SetTarget(object);
        return self();
    }
    // Another object whose death kills the tween (typically the behaviour its callbacks use).
    Self& SetLink(Object* object) {
        if (TweenCore* c = core()) c->link = object ? object->id() : ObjectId{};
        return self();
    }
    Self& OnStart(std::function<void()> f) { return Set(&TweenCore::onStart, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return Set(&TweenCore::onUpdate, std::move(f)); }
    Self& OnStepComplete(std::function<void()> f) { return Set(&TweenCore::onStepComplete, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return Set(&TweenCore::onComplete, std::move(f)); }

    // Stops the tween; with `complete` it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) {
        TweenCore* c = Controllable();
        if (!c || c->killed) return;
        if (complete) c->Complete();
        c->killed = true;
    }
    void Complete() {
        if (TweenCore* c = Controllable()) c->Complete();
    }
    void Pause() {
        if (TweenCore* c = Controllable()) c->paused = true;
    }
    void Play() {
        if (TweenCore* c = Controllable()) c->paused = false;
    }

    bool IsActive() const {
        TweenCore* c = core();
        return c && !c->killed && !c->completed;
    }
    bool IsPlaying() const { return IsActive() && !core()->paused; }
    bool IsComplete() const {
        TweenCore* c = core();
        return c && c->completed;
    }
    float Elapsed() const {
        TweenCore* c = core();
        return c ? float(c->position) : 0;
    }
    // One loop, or all of them (-1 for endless).
    float Duration(bool includeLoops = true) const {
        TweenCore* c = core();
        if (!c) return 0;
        if (!includeLoops) return c->duration;
        return c->infinite() ? -1.0f : float(c->FullDuration());
    }
    explicit operator bool() const { return IsActive(); }
    TweenCore* core() const { return ref_.Get(); }

protected:
    TweenControl() = default;
    explicit TweenControl(TweenCore* c) : ref_(c) {}
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> TweenCore::*slot, std::function<void()> f) {
        if (TweenCore* c = core()) c->*slot = std::move(f);
        return self();
    }
    TweenCore* Controllable() const;
    Ref<TweenCore> ref_;
};

class TweenHandle : public TweenControl<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenCore* c) : TweenControl(c) {}
    // A fixed start value instead of the value read when the tween starts (value tweens only).
    template <class T>
    TweenHandle& From(const T& value);
};

class SequenceHandle : public TweenControl<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenCore* c) : TweenControl(c) {}
    operator TweenHandle() const { return TweenHandle(core()); }

    // After everything so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the same time as the last appended or inserted tween.
    SequenceHandle& Join(const TweenHandle& tween);
    // At `time` seconds from the start of the sequence.
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float time, std::function<void()> callback);

private:
    bool Adopt(const TweenHandle& tween, float start);
};

namespace detail {
void WarnNested();
}

template <class Self>
TweenCore* TweenControl<Self>::Controllable() const {
    TweenCore* c = core();
    if (c && c->parent) {
        detail::WarnNested();
        return nullptr;
    }
    return c;
}

} // namespace ps

#include "engine/tween/TweenValue.h"

namespace ps {
template <class T>
TweenHandle& TweenHandle::From(const T& value) {
    if (TweenCore* c = core(); c && !c->started)
        if (auto* p = dynamic_cast<ValueProperty<T>*>(c->property.get())) p->SetFrom(value);
    return *this;
}
} // namespace ps
