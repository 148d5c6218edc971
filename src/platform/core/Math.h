#pragma once
// Vectors and rotations of the scene. World y is up and z is forward; angles the game handles are in
// degrees. Euler angles apply z, then x, then y (a roll, a pitch, then a heading), and read back in
// [0, 360).
#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline Vec3 Forward() { return {0, 0, 1}; }
inline Vec3 Up() { return {0, 1, 0}; }
inline Vec3 Right() { return {1, 0, 0}; }

Quat QuatIdentity();
Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(const Quat& q);
Quat QuatAngleAxis(float degrees, Vec3 axis);
// The rotation whose forward (+z) points along `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Up());
Quat Slerp(const Quat& a, const Quat& b, float t);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float fromDegrees, float toDegrees);  // in (-180, 180]
float LerpAngle(float a, float b, float t);

}  // namespace hf
