/*
 * Plays named clips on an object: each clip gets a state with its own time, weight and fade, and
 * the mixer applies those states to the bound objects. Play, CrossFade, Blend and Stop only edit
 * states; Step advances them and then runs the mixer. states_ owns the states and order_ mirrors
 * it with raw pointers, so a change to the set must update both and set bindingsDirty_, which
 * makes the next Step or Sample bind again.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipJson.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {

// Adding a name that is already present replaces its state, so pointers to the old AnimationState
// die here. A null clip adds nothing and returns null.
AnimationState* Animation::AddClip(ClipPtr c, std::string name) {
    if (!c) return nullptr;
    if (name.empty()) name = c->name;
    bindingsDirty_ = true;
    for (auto& s : states_)
        if (s->name() == name) {
            // Keep the slot (and so the authored order); the playback state starts afresh.
            s = std::make_unique<AnimationState>(this, std::move(name), std::move(c));
            order_.clear();
            for (auto& o : states_) order_.push_back(o.get());
            return s.get();
        }
    states_.push_back(std::make_unique<AnimationState>(this, std::move(name), std::move(c)));
    order_.push_back(states_.back().get());
    return states_.back().get();
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
    order_.clear();
    for (auto& o : states_) order_.push_back(o.get());
    bindingsDirty_ = true;
}

void Animation::RemoveAllClips() {
    states_.clear();
    order_.clear();
    bindingsDirty_ = true;
}

AnimationState* Animation::State(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Lookup(std::string_view name) const {
    if (AnimationState* s = State(name)) return s;
    // Each missing name is logged once per component, so a call repeated every frame doesn't flood
    // the log.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::Error("Animation on '" + (owner() ? owner()->name() : std::string("?")) + "' has no clip '" +
                   std::string(name) + "'");
    }
    return nullptr;
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.CancelFade();
}

bool Animation::Play() { return clip.empty() ? false : Play(clip); }

bool Animation::Play(std::string_view name, PlayMode mode) {
    // The lookup comes first, so an unknown name leaves the playing clips alone. The target's time
    // isn't touched: a clip that was stopped starts from the 0 that StopState left, while a
    // running one carries on.
    AnimationState* target = Lookup(name);
    if (!target) return false;
    for (auto& s : states_)
        if (s.get() != target && (mode == PlayMode::StopAll || s->layer == target->layer)) StopState(*s);
    target->enabled = true;
    target->weight = 1;
    target->CancelFade();
    return true;
}

bool Animation::CrossFade(std::string_view name, float fade, PlayMode mode) {
    if (fade <= 0) return Play(name, mode);
    AnimationState* target = Lookup(name);
    if (!target) return false;
    for (auto& s : states_)
        if (s.get() != target && s->enabled && (mode == PlayMode::StopAll || s->layer == target->layer))
            s->FadeTo(0, fade, true);
    // A target that is already playing keeps its time and fades from its present weight; only a
    // disabled one starts from zero.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->FadeTo(1, fade, false);
    return true;
}

// Unlike CrossFade, this leaves the other states and their weights alone, whatever their layer.
bool Animation::Blend(std::string_view name, float targetWeight, float fade) {
    AnimationState* target = Lookup(name);
    if (!target) return false;
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->FadeTo(targetWeight, fade, false);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Lookup(name)) StopState(*s);
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Lookup(name)) s->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = State(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationState* s = Lookup(name);
    return s ? s->length() : 0;
}

void Animation::EnsureBound() {
    if (!bindingsDirty_ || !owner()) return;
    mixer_.Bind(transform(), order_, !reportedBones_);
    reportedBones_ = true;
    bindingsDirty_ = false;
}

void Animation::Step(float dt) {
    EnsureBound();
    ended_.clear();
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        if (s.fadeActive_) {
            // With a rate of 2 and a dt of 0.1 the step is 0.2: a weight of 0.5 heading for 1 goes
            // to 0.7, then 0.9, then lands on 1 because the 0.1 left is within a step.
            const float step = s.fadeRate_ * dt;
            // A hair of slack so that a fade made of frame steps lands exactly on its target.
            if (std::fabs(s.fadeTarget_ - s.weight) <= step + 1e-5f) {
                s.weight = s.fadeTarget_;
                s.fadeActive_ = false;
                // A finished fade-out skips the time advance below, which would move the time that
                // StopState has just reset.
                if (s.stopAtZero_ && s.fadeTarget_ <= 0) {
                    StopState(s);
                    continue;
                }
            } else {
                s.weight += s.fadeTarget_ > s.weight ? step : -step;
            }
        }
        s.time += s.speed * dt;
        if (s.effectiveWrapMode() == WrapMode::Once) {
            // The last pose is shown in the frame the clip ends; then the clip stops.
            if (s.speed >= 0 && s.time >= s.length()) {
                // A time of 0.95 advanced by 0.1 on a clip of length 1 gives 1.05, cut back to 1
                // so that the mixer samples the end of the clip.
                s.time = s.length();
                ended_.push_back(&s);
            } else if (s.speed < 0 && s.time <= 0) {
                s.time = 0;
                ended_.push_back(&s);
            }
        }
    }
    mixer_.Apply(order_);
    // Stopping waits until after Apply because StopState disables the state and sets its time to
    // 0, which would lose the last pose.
    for (AnimationState* s : ended_) StopState(*s);
}

void Animation::Sample() {
    EnsureBound();
    mixer_.Apply(order_);
}

void Animation::OnActivate() {
    bindingsDirty_ = true; // bones may have been added or moved while inactive
    system_ = world().GetSystem<AnimationSystem>();
    if (system_) system_->Add(this);
    else Log::Warning("Animation on '" + owner()->name() + "': the world has no AnimationSystem, it will not play");
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDeactivate() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
}

namespace {

void ReadClips(Animation& a, const Json& j, LoadContext& ctx) {
    // A value that isn't a list is rejected before the present clips are removed. Within a list,
    // an entry of the wrong kind is reported and the rest still load.
    if (!j.is_array()) return ctx.Error("field clips wants a list of clip files and clips");
    a.RemoveAllClips();
    const std::string where = ctx.file + ": " + (a.owner() ? a.owner()->name() : std::string("Animation"));
    for (const Json& entry : j) {
        if (entry.is_string()) {
            for (const ClipPtr& c : ClipLibrary::Load(entry.get<std::string>())) a.AddClip(c);
        } else if (entry.is_object()) {
            if (ClipPtr c = ParseClip(entry, where)) a.AddClip(c);
        } else {
            ctx.Error(where + ": a clip is a resource path or a clip object");
        }
    }
}

Json WriteClips(const Animation& a) {
    Json out = Json::array();
    std::string lastSource;
    for (const AnimationState* s : a.states()) {
        const AnimationClip& c = s->clip();
        // A path entry can't carry a changed name, so a state named differently from its clip is
        // written inline, as is a clip with no source. States from file A, A, an inline clip and A
        // give A, inline, A, since the inline entry clears lastSource.
        if (!c.source.empty() && c.name == s->name()) {
            // One entry per run of clips from the same file.
            if (c.source != lastSource) out.push_back(c.source);
            lastSource = c.source;
            continue;
        }
        Json inlineClip = WriteClip(c);
        inlineClip["name"] = s->name();
        out.push_back(std::move(inlineClip));
        lastSource.clear();
    }
    return out;
}

} // namespace

void Animation::Describe(TypeBuilder<Animation>& b) {
    b.Custom("clips", ReadClips, WriteClips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically);
}

} // namespace ps
