#pragma once
// What a player keeps for each track of its states from one frame to the next, so that a frame
// costs an evaluation and a write per track: the object the track's path led to, the property its
// name found, where its keys were found last, a memo of the last transform value it wrote, and the
// sines of its last rotation.
#include "platform/anim/AnimatedProperty.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace hf {

class GameObject;

// The last write of a transform value: what was given to the setter, and what the transform held
// right after. A setter stores a value that depends on the value given alone, so giving the same
// value to a transform that still holds the same would change nothing but mark its subtree dirty:
// that write is skipped. (A held pose, a paused clip and a clip held past its end write nothing.)
struct TransformWriteMemo {
    std::array<float, 3> given{};
    std::array<float, 4> held{};
    bool valid = false;
};

// The sines and cosines a rotation track worked out last, per axis. A bone mostly turns about one
// axis at a time: the other angles come again frame after frame and need no new sines.
class EulerSines {
public:
    // The same quaternion as QuatFromEuler(degrees), bit for bit.
    Quat Turn(Vec3 degrees);

private:
    struct Axis {
        float degrees = 0, sine = 0, cosine = 1;
        bool known = false;
    };
    void Half(Axis& axis, float degrees);
    std::array<Axis, 3> axes_{};
};

struct BoundTrack {
    Ref<GameObject> target;  // resolved from the track's path when first needed, and again if it goes away
    const AnimatedProperty* property = nullptr;
    TransformValue transformValue = TransformValue::None;
    std::size_t nextKey = 1;
    GameObject* live = nullptr;  // what `target` led to in this sampling
    TransformWriteMemo memo;
    EulerSines sines;
};

struct StateBinding {
    std::vector<BoundTrack> tracks;
    unsigned propertyGeneration = 0;
    bool channelsChecked = false;
    bool channelsUnique = false;  // no two tracks drive the same property of the same object
    bool transformOnly = false;   // every track that drives something drives a transform value
};

// One property of one object to be written at the end of a sampling: the weighted sum of what the
// states playing give it (a stepped property: the value of the heaviest).
struct PendingWrite {
    GameObject* object = nullptr;
    const AnimatedProperty* property = nullptr;
    TransformValue transformValue = TransformValue::None;
    TransformWriteMemo* memo = nullptr;
    EulerSines* sines = nullptr;
    PropertyValue sum{};
    float weight = 0;
    float heaviest = -1;
};

// Writes a property's value to an object. The built-in transform values go straight to the
// transform, and not at all when `memo` shows the write would change nothing; `sines` keeps a
// rotation's sines from one write to the next. Without a memo (it went away with its binding while
// the sampling wrote) a transform value is written as given.
void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo, EulerSines* sines);

// The same for a transform value (not None), with its memo. Written out where it is called: a
// playing figure makes several of these a frame.
[[gnu::always_inline]] inline void WriteTransformValue(Transform& t, TransformValue transformValue,
                                                      const PropertyValue& value, TransformWriteMemo& memo,
                                                      EulerSines& sines) {
    auto held = [&] {
        std::array<float, 4> h{};
        if (transformValue == TransformValue::LocalEulerAngles) {
            const Quat q = t.localRotation();
            h = {q.x, q.y, q.z, q.w};
        } else {
            const Vec3 v = transformValue == TransformValue::LocalPosition ? t.localPosition() : t.localScale();
            h = {v.x, v.y, v.z, 0};
        }
        return h;
    };
    // Bit for bit, so that -0 and 0 count as different values and a NaN as the same.
    const std::array<float, 3> given{value[0], value[1], value[2]};
    if (memo.valid && std::memcmp(memo.given.data(), given.data(), sizeof given) == 0) {
        const std::array<float, 4> now = held();
        if (std::memcmp(memo.held.data(), now.data(), sizeof now) == 0) return;
    }
    const Vec3 v{value[0], value[1], value[2]};
    switch (transformValue) {
    case TransformValue::LocalPosition: t.SetLocalPosition(v); break;
    case TransformValue::LocalEulerAngles: t.SetLocalRotation(sines.Turn(v)); break;
    case TransformValue::LocalScale: t.SetLocalScale(v); break;
    case TransformValue::None: return;
    }
    memo = {given, held(), true};
}

}  // namespace hf
