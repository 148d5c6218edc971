#include "platform/anim/TrackBinding.h"

#include "platform/core/GameObject.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace hf {
namespace {

std::array<float, 4> Held(Vec3 v) { return {v.x, v.y, v.z, 0}; }
std::array<float, 4> Held(Quat q) { return {q.x, q.y, q.z, q.w}; }

// Bit for bit, so that -0 and 0 count as different values and a NaN as the same.
template <std::size_t N> bool SameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof(float) * N) == 0;
}

template <class Get, class Set>
void WriteVector(Transform& t, const PropertyValue& value, TransformWriteMemo* memo, Get get, Set set) {
    const std::array<float, 3> given{value[0], value[1], value[2]};
    if (memo && memo->valid && SameBits(memo->given, given) && SameBits(memo->held, Held(get(t)))) return;
    set(t, Vec3{value[0], value[1], value[2]});
    if (memo) *memo = {given, Held(get(t)), true};
}

void Write(Transform& t, TransformValue transformValue, const PropertyValue& value, TransformWriteMemo* memo,
           EulerSines* sines) {
    switch (transformValue) {
    case TransformValue::LocalPosition:
        WriteVector(t, value, memo, [](const Transform& x) { return x.localPosition(); },
                    [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
        return;
    case TransformValue::LocalEulerAngles:
        WriteVector(t, value, memo, [](const Transform& x) { return x.localRotation(); }, [sines](Transform& x, Vec3 v) {
            x.SetLocalRotation(sines ? sines->Turn(v) : QuatFromEuler(v));
        });
        return;
    case TransformValue::LocalScale:
        WriteVector(t, value, memo, [](const Transform& x) { return x.localScale(); },
                    [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
        return;
    case TransformValue::None:
        return;
    }
}

}  // namespace

void EulerSines::Half(Axis& axis, float degrees) {
    if (axis.known && std::bit_cast<std::uint32_t>(axis.degrees) == std::bit_cast<std::uint32_t>(degrees)) return;
    const float h = degrees * kDegToRad * 0.5f;
    axis = {degrees, std::sin(h), std::cos(h), true};
}

Quat EulerSines::Turn(Vec3 d) {
    // QuatFromEuler's product Ry * Rx * Rz on half angles, term for term, so that the result is the same.
    if (d == Vec3(0)) return Quat(1, 0, 0, 0);
    Half(axes_[0], d.x);
    Half(axes_[1], d.y);
    Half(axes_[2], d.z);
    const float sx = axes_[0].sine, cx = axes_[0].cosine, sy = axes_[1].sine, cy = axes_[1].cosine;
    const float sz = axes_[2].sine, cz = axes_[2].cosine;
    return Quat(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz);
}

void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo, EulerSines* sines) {
    if (transformValue != TransformValue::None) {
        Write(object.transform(), transformValue, value, memo, sines);
        return;
    }
    property.set(object, value);
}

void WriteTransformValue(Transform& transform, TransformValue transformValue, const PropertyValue& value,
                         TransformWriteMemo& memo, EulerSines& sines) {
    Write(transform, transformValue, value, &memo, &sines);
}

}  // namespace hf
