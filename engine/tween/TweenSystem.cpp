/*
 * Owns a world's top-level tweens and advances them once per Update. While stepping_ is set, new
 * tweens go to added_ instead of active_, so a callback cannot grow the list that Step is walking.
 * Killing only sets a flag; Merge, run at the end of Step, frees killed and completed tweens and
 * then moves the waiting ones into active_.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps {

TweenSystem* TweenSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<TweenSystem>() : nullptr;
}

// The system owns the tween from this call on. The returned pointer lasts until Merge frees the
// tween, or ownership leaves through Detach.
TweenCore* TweenSystem::Add(std::unique_ptr<TweenCore> tween) {
    TweenCore* raw = tween.get();
    (stepping_ ? added_ : active_).push_back(std::move(tween));
    return raw;
}

std::unique_ptr<TweenCore> TweenSystem::Detach(TweenCore* tween) {
    // Waiting means that not even the delay has begun to run: a tween 0.1 s into its delay is
    // refused too.
    if (!tween || tween->started || tween->delayElapsed > 0 || tween->killed) return nullptr;
    for (auto* list : {&active_, &added_})
        for (auto& slot : *list)
            if (slot.get() == tween) {
                std::unique_ptr<TweenCore> out = std::move(slot); // the empty slot is swept later
                // Erasing shifts the later slots, which would make a loop in progress skip a
                // tween. During a step the empty slot therefore stays, and the loops test for
                // null.
                if (!stepping_) list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
                return out;
            }
    return nullptr;
}

int TweenSystem::Kill(ObjectId id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return t.Involves(id); }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    // Completion callbacks may make new tweens: they wait in added_ while the lists are walked.
    const bool wasStepping = stepping_;
    stepping_ = true;
    int n = 0;
    const size_t sizes[2] = {active_.size(), added_.size()}; // tweens made on the way are spared
    std::vector<std::unique_ptr<TweenCore>>* lists[2] = {&active_, &added_};
    for (int l = 0; l < 2; ++l)
        for (size_t i = 0; i < sizes[l]; ++i) {
            // Looked up again by index each time, since a callback run by Complete may grow added_
            // and move its storage.
            TweenCore* t = (*lists[l])[i].get();
            if (!t || t->killed || t->completed || !match(*t)) continue;
            if (complete) t->Complete();
            t->killed = true;
            ++n;
        }
    // Restores the earlier value instead of false, so a kill made from a callback inside Step
    // leaves Step's own guard on.
    stepping_ = wasStepping;
    // Killed tweens are only freed by Step: one of them may be running the callback that got here.
    if (!stepping_) {
        // With three live tweens whose completion callbacks make one new tween, KillAll(true)
        // returns 3 and the new one lands in active_ here, still live.
        for (auto& t : added_) active_.push_back(std::move(t));
        added_.clear();
    }
    return n;
}

bool TweenSystem::IsTweening(ObjectId id) const {
    for (auto* list : {&active_, &added_})
        for (auto& t : *list)
            if (t && !t->killed && !t->completed && t->Involves(id)) return true;
    return false;
}

size_t TweenSystem::count() const {
    size_t n = 0;
    for (auto* list : {&active_, &added_})
        for (auto& t : *list)
            if (t && !t->killed && !t->completed) ++n;
    return n;
}

void TweenSystem::Update() {
    const TimeState& time = world_->time();
    Step(time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
    stepping_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore* t = active_[i].get();
        if (!t || t->killed || t->completed) continue;
        // Tested before Advance, so a tween that lost its target is dropped without running a
        // callback.
        if (!t->TargetsAlive()) {
            t->killed = true;
            continue;
        }
        if (!t->bindingChecked) {
            // Checked at its first step, so that a SetLink anywhere in the making chain counts.
            t->bindingChecked = true;
            if (!t->Bound() && t->RunsCode())
                Log::Error("a tween with callbacks is bound to nothing and may outlive what they use: make it "
                           "with an owner (Tween::DelayedCall(this, ...)) or give it SetTarget or SetLink");
        }
        t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
    }
    stepping_ = false;
    Merge();
}

// Detach can leave empty slots in both lists, hence the null tests. A tween killed while in added_
// is still moved across; the next Step skips it and the Merge after that frees it.
void TweenSystem::Merge() {
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const auto& t) { return !t || t->killed || t->completed; }),
                  active_.end());
    for (auto& t : added_)
        if (t) active_.push_back(std::move(t));
    added_.clear();
}

} // namespace ps
