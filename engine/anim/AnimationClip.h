#pragma once
// A keyframed clip: per bone, local position, rotation and (optionally) scale keys. Clips are
// immutable once built and shared between every Animation that plays them (thirty pooled
// enemies hold one copy of each of their clips).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

enum class WrapMode {
    Default,      // a state: use its clip's mode; a clip: Once
    Once,         // play to the end, then stop
    Loop,         // start over at the end
    PingPong,     // run back and forth
    ClampForever, // hold the last pose and keep playing
};

struct VecKey {
    float time = 0;
    Vec3 value{0, 0, 0};
};

struct RotKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

// The keys of one bone. A bone is a path of names below the animated object ("Hips/Spine"),
// a single name found anywhere below it ("Spine"), or "" for the object itself.
struct BoneTrack {
    std::string bone;
    std::vector<VecKey> position; // empty: the clip leaves the channel alone
    std::vector<RotKey> rotation;
    std::vector<VecKey> scale;
};

class AnimationClip {
public:
    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<BoneTrack> tracks;
    // The resource file the clip came from ("" for clips written inline or built in code).
    std::string source;

    // Seconds: an explicit length when set, else the time of the last key.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    bool hasExplicitLength() const { return length_ >= 0; }

    // Local time of `time` within the clip under `mode` (Default counts as Once).
    static float WrapTime(float time, float length, WrapMode mode);

private:
    float length_ = -1;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Keys are linear between neighbours (rotations slerp along the shorter arc) and hold their
// value before the first and after the last key. Callers pass non-empty key lists.
Vec3 SampleKeys(const std::vector<VecKey>& keys, float time);
Quat SampleKeys(const std::vector<RotKey>& keys, float time);
// The same, starting the search for `time`'s keys where `hint` says the last one was found (an
// animation plays forward a little each frame) and leaving there where this one was.
Vec3 SampleKeys(const std::vector<VecKey>& keys, float time, uint32_t& hint);
Quat SampleKeys(const std::vector<RotKey>& keys, float time, uint32_t& hint);

} // namespace ps
