#pragma once
// A player of named clips on a figure: play, cross-fade, blend, speed, layers and mixing
// transforms. The clips move bones below the object (see BoneTrack); the AnimationSystem
// steps every active Animation after the behaviours' Tick, so LateTick sees (and may
// override) this frame's pose.
//
//     anim->State("shoot_ak48")->layer = 6;
//     anim->State("shoot_ak48")->AddMixingTransform(spine);
//     anim->CrossFade("run");                 // every tick is fine: the fade is not restarted
//     anim->Blend("shoot_ak48", 1, 0.1f);
//
// The states keep the order the clips were authored in; lookups by name fragment walk them in
// that order. A name with no clip is logged once per name and the call does nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationMixer.h"
#include "engine/anim/AnimationState.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"

namespace ps {

class AnimationSystem;

enum class PlayMode {
    StopSameLayer, // stop the other clips of the clip's layer
    StopAll,       // stop every other clip
};

class Animation : public Component {
public:
    static void Describe(TypeBuilder<Animation>& b);

    // Authored fields.
    std::string clip;              // the default clip
    bool playAutomatically = true; // play the default clip on each activation

    // Clips. A clip added under a name that exists replaces that state's clip in place.
    AnimationState* AddClip(ClipPtr clip, std::string name = {});
    void RemoveClip(std::string_view name);
    void RemoveAllClips();
    int clipCount() const { return int(states_.size()); }
    AnimationState* State(std::string_view name) const;
    // In authored order.
    const std::vector<AnimationState*>& states() const { return order_; }

    bool Play(); // the default clip
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades `name` in and the others of its layer (or all) out over `fade` seconds; those that
    // reach weight 0 stop. A clip that is not playing starts from its beginning.
    bool CrossFade(std::string_view name, float fade = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Moves the weight of `name` toward `targetWeight` over `fade` seconds, touching no other
    // clip. A clip that is not playing starts from its beginning at weight 0; one blended down
    // to 0 keeps playing unseen until stopped (or, played once, until its end).
    bool Blend(std::string_view name, float targetWeight = 1, float fade = 0.3f);
    void Stop();                      // every clip; time back to 0
    void Stop(std::string_view name);
    void Rewind();                    // time back to 0, playing or not
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Seconds; 0 (logged) for a missing clip.
    float ClipLength(std::string_view name) const;

    // Advances fades and times by `dt` scaled seconds and poses the bones (the system calls it).
    void Step(float dt);
    // Poses the bones at the current times without advancing anything.
    void Sample();
    // Finds the bones again (after bones were added, moved or renamed).
    void Rebind() { bindingsDirty_ = true; }
    void MarkBindingsDirty() { bindingsDirty_ = true; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    AnimationState* Lookup(std::string_view name) const; // logs a missing name once
    void StopState(AnimationState& s);
    void EnsureBound();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<AnimationState*> order_;
    mutable std::vector<std::string> reported_;
    AnimationMixer mixer_;
    AnimationSystem* system_ = nullptr;
    bool bindingsDirty_ = true;
    bool reportedBones_ = false;
    std::vector<AnimationState*> ended_;
};

} // namespace ps
