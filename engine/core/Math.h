#pragma once
// Vector and rotation types of the engine. World space: +Y up, +Z forward, +X right;
// Euler angles are degrees, applied roll (Z), then pitch (X), then yaw (Y).
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace ps {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color FromHex(unsigned rgb, float alpha = 1.0f);
    // "#rrggbb" or "#rrggbbaa"; returns false and leaves out untouched on a malformed text.
    static bool Parse(const char* text, Color& out);
    static Color Lerp(const Color& a, const Color& b, float t);
};

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Degrees in [0, 360) for each axis, the inverse of Euler().
Vec3 ToEuler(const Quat& q);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat AngleAxis(float degrees, const Vec3& axis);

float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
float DeltaAngle(float a, float b);
float Angle(const Vec3& from, const Vec3& to); // degrees
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

} // namespace ps
