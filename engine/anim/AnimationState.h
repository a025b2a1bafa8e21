#pragma once
// The playback state of one clip on one Animation: time, speed, weight, layer, wrap mode and
// the bones the clip is restricted to. Game code reads and sets the public fields directly
// (`anim->State("walk")->speed = -1.8f` walks backwards).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace ps {

class Animation;
class SceneObject;
class Transform;

class AnimationState {
public:
    AnimationState(Animation* owner, std::string name, ClipPtr clip);

    float speed = 1;    // negative plays backwards
    float time = 0;     // seconds; keeps counting across loops (normalizedTime counts them)
    float weight = 0;   // blend weight within its layer
    bool enabled = false; // advancing and contributing; Play/Stop set it
    int layer = 0;      // higher layers take their weight first
    WrapMode wrapMode;  // starts as the clip's

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const ClipPtr& clipPtr() const { return clip_; }
    float length() const { return length_; }
    float normalizedTime() const { return length_ > 0 ? time / length_ : 0; }
    void SetNormalizedTime(float t) { time = t * length_; }
    WrapMode effectiveWrapMode() const { return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode; }
    bool fading() const { return fadeActive_; }

    // Restricts the clip to `bone` (and, when recursive, everything below it). Several calls
    // add up; with none the clip moves every bone it has keys for.
    void AddMixingTransform(Transform& bone, bool recursive = true);
    void RemoveMixingTransform(Transform& bone);
    void ClearMixingTransforms();
    bool HasMixingTransforms() const { return !mixing_.empty(); }
    // Whether the clip may move `bone` under the mixing transforms.
    bool Covers(const Transform& bone) const;

private:
    friend class Animation;
    friend class AnimationMixer;
    struct Mixing {
        Ref<SceneObject> bone;
        bool recursive = true;
    };
    struct Binding {
        int track = 0;  // index into the clip's tracks
        int target = 0; // index into the mixer's bones
        unsigned char channels = 0; // the track's keyed channels: 1 position, 2 rotation, 4 scale
        // Where the last sample of each channel was found among its keys (a place to start).
        uint32_t hint[3] = {0, 0, 0};
    };

    // Moves the weight toward `target` at a steady rate so that it gets there in `fade`
    // seconds; a repeated request for the same target keeps the faster of the two rates, so
    // callers may ask every tick without stretching the fade.
    void FadeTo(float target, float fade, bool stopAtZero);
    void CancelFade() { fadeActive_ = false; }

    Animation* owner_;
    std::string name_;
    ClipPtr clip_;
    float length_ = 0;
    std::vector<Mixing> mixing_;
    std::vector<Binding> bindings_;
    bool sharedTargets_ = false; // two of its tracks move the same bone
    bool fadeActive_ = false;
    bool stopAtZero_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;
};

} // namespace ps
