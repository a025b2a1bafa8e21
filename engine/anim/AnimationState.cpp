/*
 * Holds the bones a clip is restricted to and sets up its weight fades. Each change to the mixing
 * list marks the owner's bindings dirty, because the mixer asks Covers only while binding. FadeTo
 * with a positive duration just records target and rate; without one it sets the weight at once.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"

namespace ps {

// Members initialise in declaration order: wrapMode reads the parameter before it is moved from,
// and length_ reads clip_ after it is filled.
AnimationState::AnimationState(Animation* owner, std::string name, ClipPtr clip)
    : wrapMode(clip->wrapMode), owner_(owner), name_(std::move(name)), clip_(std::move(clip)), length_(clip_->length()) {}

void AnimationState::AddMixingTransform(Transform& bone, bool recursive) {
    for (Mixing& m : mixing_)
        if (m.bone == bone.gameObject()) {
            m.recursive = recursive;
            owner_->MarkBindingsDirty();
            return;
        }
    mixing_.push_back({Ref<SceneObject>(bone.gameObject()), recursive});
    owner_->MarkBindingsDirty();
}

void AnimationState::RemoveMixingTransform(Transform& bone) {
    std::erase_if(mixing_, [&](const Mixing& m) { return m.bone == bone.gameObject(); });
    owner_->MarkBindingsDirty();
}

void AnimationState::ClearMixingTransforms() {
    mixing_.clear();
    owner_->MarkBindingsDirty();
}

bool AnimationState::Covers(const Transform& bone) const {
    if (mixing_.empty()) return true;
    // If every listed bone is gone the clip moves nothing, since the list itself is not empty.
    for (const Mixing& m : mixing_) {
        SceneObject* o = m.bone.Get();
        if (!o) continue; // a destroyed mixing bone covers nothing
        if (&o->transform() == &bone) return true;
        if (m.recursive && bone.IsChildOf(&o->transform())) return true;
    }
    return false;
}

void AnimationState::FadeTo(float target, float fade, bool stopAtZero) {
    if (fade <= 0) {
        weight = target;
        fadeActive_ = false;
        if (stopAtZero && target <= 0) {
            enabled = false;
            time = 0;
        }
        return;
    }
    const float rate = std::fabs(target - weight) / fade;
    // From 0 to 1 in 0.3 s the rate is 3.33; asked again at weight 0.5 it would be 1.67, so the
    // larger is kept.
    if (fadeActive_ && fadeTarget_ == target) fadeRate_ = std::max(fadeRate_, rate);
    else fadeRate_ = rate;
    fadeTarget_ = target;
    stopAtZero_ = stopAtZero;
    fadeActive_ = true;
}

} // namespace ps
