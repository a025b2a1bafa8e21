#pragma once
// A tweened value read and written through a getter and a setter. Interpolation does not clamp,
// so overshooting curves (back, elastic) overshoot the value too.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace ps {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec4 TweenLerp(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
inline Quat TweenLerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }

// What "relative" means for each kind: an offset added to the start (a turn applied after it).
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(const Vec2& a, const Vec2& b) { return a + b; }
inline Vec3 TweenAdd(const Vec3& a, const Vec3& b) { return a + b; }
inline Vec4 TweenAdd(const Vec4& a, const Vec4& b) { return a + b; }
inline Color TweenAdd(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Quat TweenAdd(const Quat& a, const Quat& b) { return a * b; }

template <class T>
class ValueProperty final : public TweenProperty {
public:
    ValueProperty(std::function<T()> get, std::function<void(const T&)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to), from_(to), end_(to) {}
    // A fixed start instead of the value read when the tween starts.
    void SetFrom(const T& from) {
        from_ = from;
        hasFrom_ = true;
    }
    void Capture(bool relative) override {
        if (!hasFrom_) from_ = get_ ? get_() : to_;
        end_ = relative ? TweenAdd(from_, to_) : to_;
    }
    void Apply(float eased) override {
        if (set_) set_(TweenLerp(from_, end_, eased));
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T to_, from_, end_;
    bool hasFrom_ = false;
};

} // namespace ps
