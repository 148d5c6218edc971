#include "platform/anim/TrackBinding.h"

#include "platform/core/GameObject.h"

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
void WriteTransformValue(Transform& t, const PropertyValue& value, TransformWriteMemo* memo, Get get, Set set) {
    const std::array<float, 3> given{value[0], value[1], value[2]};
    if (memo && memo->valid && SameBits(memo->given, given) && SameBits(memo->held, Held(get(t)))) return;
    set(t, Vec3{value[0], value[1], value[2]});
    if (memo) *memo = {given, Held(get(t)), true};
}

}  // namespace

void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo) {
    Transform& t = object.transform();
    switch (transformValue) {
    case TransformValue::LocalPosition:
        WriteTransformValue(t, value, memo, [](const Transform& x) { return x.localPosition(); },
                            [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
        return;
    case TransformValue::LocalEulerAngles:
        WriteTransformValue(t, value, memo, [](const Transform& x) { return x.localRotation(); },
                            [](Transform& x, Vec3 v) { x.SetLocalEulerAngles(v); });
        return;
    case TransformValue::LocalScale:
        WriteTransformValue(t, value, memo, [](const Transform& x) { return x.localScale(); },
                            [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
        return;
    case TransformValue::None:
        break;
    }
    property.set(object, value);
}

}  // namespace hf
