#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace ps {

bool TweenCore::TargetsAlive() const {
    // An object whose destruction is pending counts as gone: nothing of its runs in the rest of
    // the frame either.
    if (target && !handles::ResolveLive(target)) return false;
    if (link && !handles::ResolveLive(link)) return false;
    // A sequence has lost its point once anything it animates is gone; its callbacks most
    // likely belong to the same owner.
    for (const Item& it : items)
        if (it.tween && !it.tween->TargetsAlive()) return false;
    return true;
}

bool TweenCore::Bound() const {
    if (target || link) return true;
    for (const Item& it : items)
        if (it.tween && it.tween->Bound()) return true;
    return false;
}

bool TweenCore::RunsCode() const {
    if (property || onStart || onUpdate || onStepComplete || onComplete) return true;
    for (const Item& it : items)
        if (it.callback || (it.tween && it.tween->RunsCode())) return true;
    return false;
}

bool TweenCore::Involves(ObjectId id) const {
    if (!id) return false;
    if (target == id || owner == id) return true;
    for (const Item& it : items)
        if (it.tween && it.tween->Involves(id)) return true;
    return false;
}

void TweenCore::SetTarget(Object* object) {
    target = object ? object->id() : ObjectId{};
    owner = {};
    if (auto* c = dynamic_cast<Component*>(object); c && c->owner()) owner = c->owner()->id();
}

float TweenCore::EaseOf(float u) const { return customEase ? customEase(u) : ps::Evaluate(ease, u); }

void TweenCore::Advance(float dt) {
    if (killed || completed || paused) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay; // the part of the frame after the delay counts
        delayElapsed = delay;
    }
    Goto(position + double(dt));
}

void TweenCore::Goto(double pos) {
    if (killed) return;
    ++busy;
    if (!started) {
        started = true;
        if (property && TargetsAlive()) property->Capture(relative);
        if (onStart) onStart();
    }
    if (pos < 0) pos = 0;
    const bool done = !infinite() && pos >= FullDuration() - 1e-6; // float frame times sum a hair short
    const int lastLoop = std::max(loops, 1) - 1;
    int loop = 0;
    double local = duration;
    if (done) {
        pos = FullDuration();
        loop = lastLoop;
    } else if (duration > 0) {
        loop = int(std::floor(pos / duration));
        local = pos - double(loop) * duration;
    }
    const bool forward = !(loopType == LoopType::Yoyo && (loop & 1));

    if (kind == Kind::Tweener) {
        float u = duration > 0 ? float(local / duration) : 1.0f;
        if (!forward) u = 1 - u;
        if (property && TargetsAlive()) property->Apply(EaseOf(u));
    } else {
        if (loop != loopIndex) {
            // Finish the loop being left before entering the next, so no child is skipped.
            const bool wasForward = !(loopType == LoopType::Yoyo && (loopIndex & 1));
            EvaluateTimeline(wasForward ? duration : 0);
            if (loopType == LoopType::Restart) Rewind();
        }
        EvaluateTimeline(forward ? local : duration - local);
    }
    if (killed) { // a callback killed it
        --busy;
        return;
    }
    for (int l = loopIndex; l < loop; ++l)
        if (onStepComplete) onStepComplete();
    loopIndex = loop;
    position = pos;
    if (onUpdate) onUpdate();
    if (done && !completed && !killed) {
        completed = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
    }
    --busy;
}

// Moves the sequence's timeline to `t` (inside one loop): forwards in start order, backwards
// (yoyo) in reverse order. Callbacks fire only when passed going forwards.
void TweenCore::EvaluateTimeline(double t) {
    if (t >= seqTime) {
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& it = items[i];
            if (it.callback) {
                if (it.start > seqTime && it.start <= t) it.callback();
                continue;
            }
            TweenCore* c = it.tween.get();
            double ct = t - it.start;
            if (ct < 0) continue; // not reached yet
            const double cf = c->FullDuration();
            // Every child ends by the end of the timeline, whatever rounding the sums carry.
            if (t >= duration || ct > cf - 1e-6) ct = cf;
            if (c->completed && ct >= cf) continue; // already resting at its end
            c->Goto(ct);
        }
    } else {
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& it = items[i];
            TweenCore* c = it.tween.get();
            if (!c || !c->started) continue;
            const double ct = std::clamp(t - double(it.start), 0.0, c->FullDuration());
            if (ct == c->position) continue;
            if (ct < c->FullDuration()) c->completed = false; // it may complete again later
            c->Goto(ct);
        }
    }
    seqTime = t;
}

// Back to the start of the timeline for the next loop of a restarting sequence: children return
// to their start values (latest first) and callbacks may fire again.
void TweenCore::Rewind() {
    for (size_t i = items.size(); i-- > 0;) {
        TweenCore* c = items[i].tween.get();
        if (!c || !c->started) continue;
        c->completed = false;
        c->loopIndex = 0;
        if (c->kind == Kind::Sequence) c->Rewind();
        c->Goto(0);
    }
    seqTime = -1;
}

void TweenCore::Complete() {
    if (killed || completed || busy) return;
    if (infinite()) loops = loopIndex + 1;
    Goto(FullDuration());
}

void TweenCore::Insert(float start, std::unique_ptr<TweenCore> child) {
    if (!child) return;
    if (child->infinite()) child->loops = 1; // an endless child would never let the sequence end
    child->parent = this;
    start = std::max(0.0f, start);
    duration = std::max(duration, float(start + child->FullDuration()));
    auto pos = std::upper_bound(items.begin(), items.end(), start,
                                [](float s, const Item& it) { return s < it.start; });
    Item item;
    item.start = start;
    item.tween = std::move(child);
    items.insert(pos, std::move(item));
}

void TweenCore::InsertCallback(float start, std::function<void()> callback) {
    start = std::max(0.0f, start);
    duration = std::max(duration, start);
    auto pos = std::upper_bound(items.begin(), items.end(), start,
                                [](float s, const Item& it) { return s < it.start; });
    Item item;
    item.start = start;
    item.callback = std::move(callback);
    items.insert(pos, std::move(item));
}

} // namespace ps
