/*
 * Builds and reads rotations, and blends numbers, vectors and angles. Angles come in as degrees
 * and turn into radians before any trigonometry; Euler angles read back are wrapped into [0, 360).
 * The blending functions clamp t to [0, 1].
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace hf {

Quat QuatIdentity() { return Quat(1, 0, 0, 0); }

// The axis may have any length except zero, which cannot be normalized.
Quat QuatAngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis)); }

Quat QuatFromEuler(Vec3 d) {
    // The product Ry * Rx * Rz written out on half angles: animation sets many of these a frame.
    if (d == Vec3(0)) return Quat(1, 0, 0, 0);  // levelling something is common, and needs no sines
    const float hx = d.x * kDegToRad * 0.5f, hy = d.y * kDegToRad * 0.5f, hz = d.z * kDegToRad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz), cz = std::cos(hz);
    return Quat(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz);
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in float; this brings it back
    // to 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // For R = Ry * Rx * Rz: m[2][1] (column 2, row 1) = -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: put the whole turn into y
        // Here y and z turn about the same axis, so only their combined angle can be recovered.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return QuatIdentity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in. Forward
    // (0, 1, 0) uses Right() and gives r = (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.x) < 0.9f ? Right() : Up(), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids overshooting and then swinging around it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20. A half
    // turn always comes out as +180.
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace hf
