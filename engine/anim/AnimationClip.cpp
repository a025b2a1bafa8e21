/*
 * Works out how long a clip lasts, folds a running time into it and samples its keys. A sample
 * first finds the key at or before the time, by binary search or by trying the caller's hint, then
 * blends toward the next key. Both searches give the same index, so a hint changes only the cost.
 * They rely on keys sorted by time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace ps {

// Reads only the last key of each channel, so it needs sorted keys. An explicit 0 counts as set; a
// clip without keys has length 0.
float AnimationClip::length() const {
    if (length_ >= 0) return length_;
    float end = 0;
    for (const BoneTrack& t : tracks) {
        if (!t.position.empty()) end = std::max(end, t.position.back().time);
        if (!t.rotation.empty()) end = std::max(end, t.rotation.back().time);
        if (!t.scale.empty()) end = std::max(end, t.scale.back().time);
    }
    return end;
}

float AnimationClip::WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time: at length 2, -0.5 stays -0.5 and becomes 1.5. A time of
        // exactly 2 gives 0, the first pose.
        float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        float t = std::fmod(time, 2 * length);
        if (t < 0) t += 2 * length;
        // The way back: at length 2, time 3 gives 4 - 3 = 1.
        return t <= length ? t : 2 * length - t;
    }
    default:
        return std::clamp(time, 0.0f, length);
    }
}

namespace {
// Index of the last key at or before `time` (0 when time is before the first key).
template <class Key>
size_t Segment(const std::vector<Key>& keys, float time) {
    // Among keys that share a time the last one is found, so such a pair acts as a jump.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

template <class Key>
float Fraction(const Key& a, const Key& b, float time) {
    // A zero span yields 1 instead of dividing by zero.
    const float span = b.time - a.time;
    return span > 0 ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 1.0f;
}

// Index of the last key at or before `time`, as Segment finds it, trying `hint` and the key
// after it first.
template <class Key>
size_t SegmentFrom(const std::vector<Key>& keys, float time, uint32_t& hint) {
    const size_t n = keys.size();
    // A hint past the end of the list skips the loop and falls back to the binary search.
    for (size_t i = hint; i < n && i <= size_t(hint) + 1; ++i)
        if (keys[i].time <= time && (i + 1 == n || time < keys[i + 1].time)) {
            hint = uint32_t(i);
            return i;
        }
    const size_t i = Segment(keys, time);
    hint = uint32_t(i);
    return i;
}

Vec3 SampleAt(const std::vector<VecKey>& keys, size_t i, float time) {
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, Fraction(keys[i], keys[i + 1], time));
}

Quat SampleAt(const std::vector<RotKey>& keys, size_t i, float time) {
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    Quat a = keys[i].value, b = keys[i + 1].value;
    if (glm::dot(a, b) < 0) b = -b; // the shorter arc
    return glm::normalize(glm::slerp(a, b, Fraction(keys[i], keys[i + 1], time)));
}
} // namespace

Vec3 SampleKeys(const std::vector<VecKey>& keys, float time) { return SampleAt(keys, Segment(keys, time), time); }
Quat SampleKeys(const std::vector<RotKey>& keys, float time) { return SampleAt(keys, Segment(keys, time), time); }

Vec3 SampleKeys(const std::vector<VecKey>& keys, float time, uint32_t& hint) {
    return SampleAt(keys, SegmentFrom(keys, time, hint), time);
}
Quat SampleKeys(const std::vector<RotKey>& keys, float time, uint32_t& hint) {
    return SampleAt(keys, SegmentFrom(keys, time, hint), time);
}

} // namespace ps
