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
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace hf {

class GameObject;

// The last write of a transform value, as bits: what was given to the setter, and what the
// transform held right after (a position or scale in the first three). A setter stores a value that
// depends on the value given alone, so giving the same value to a transform that still holds the
// same would change nothing but mark its subtree dirty: that write is skipped. (A held pose, a
// paused clip and a clip held past its end write nothing.)
struct TransformWriteMemo {
    std::array<std::uint32_t, 3> given{};
    std::array<std::uint32_t, 4> held{};
    bool valid = false;
};

// The sines and cosines a rotation track worked out last, per axis. A bone mostly turns about one
// axis at a time: the other angles come again frame after frame and need no new sines.
class EulerSines {
public:
    // The same quaternion as QuatFromEuler(degrees), bit for bit: its product Ry * Rx * Rz on half
    // angles, term for term.
    Quat Turn(Vec3 d) {
        if (d == Vec3(0)) return Quat(1, 0, 0, 0);
        const Axis& x = Half(axes_[0], d.x);
        const Axis& y = Half(axes_[1], d.y);
        const Axis& z = Half(axes_[2], d.z);
        const float sx = x.sine, cx = x.cosine, sy = y.sine, cy = y.cosine, sz = z.sine, cz = z.cosine;
        return Quat(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz);
    }

private:
    // Each axis starts at 0 degrees, whose sine and cosine (0 and 1) are exact.
    struct Axis {
        std::uint32_t degrees = 0;  // the angle's bits: -0 and 0 have sines of their own signs
        float sine = 0, cosine = 1;
    };
    static const Axis& Half(Axis& axis, float degrees) {
        if (std::bit_cast<std::uint32_t>(degrees) != axis.degrees) [[unlikely]]
            Remember(axis, degrees);
        return axis;
    }
    static void Remember(Axis& axis, float degrees) {
        const float h = degrees * kDegToRad * 0.5f;
        axis = {std::bit_cast<std::uint32_t>(degrees), std::sin(h), std::cos(h)};
    }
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
    std::size_t nextKey = 1;  // where the keys were found last, for a clip whose keys line up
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
    PropertyLanes sum{};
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
[[gnu::always_inline]] inline void WriteTransformValue(Transform& t, TransformValue transformValue, const PropertyLanes& value,
                                                      TransformWriteMemo& memo, EulerSines& sines) {
    const bool turn = transformValue == TransformValue::LocalEulerAngles;
    const bool position = transformValue == TransformValue::LocalPosition;
    // The first three components, bit for bit, so that -0 and 0 count as different values and a
    // NaN as the same.
    static_assert(sizeof memo.given == 3 * sizeof(float));
    if (memo.valid && std::memcmp(memo.given.data(), &value, sizeof memo.given) == 0) {
        if (turn) {
            const Quat q = t.localRotation();
            if (std::memcmp(memo.held.data(), &q, sizeof q) == 0) return;
        } else {
            const Vec3 now = position ? t.localPosition() : t.localScale();
            if (std::memcmp(memo.held.data(), &now, sizeof now) == 0) return;
        }
    }
    const Vec3 v{value[0], value[1], value[2]};
    if (turn) {
        t.SetLocalRotation(sines.Turn(v));
        const Quat q = t.localRotation();
        std::memcpy(memo.held.data(), &q, sizeof q);
    } else {
        if (position) t.SetLocalPosition(v);
        else t.SetLocalScale(v);
        const Vec3 now = position ? t.localPosition() : t.localScale();
        std::memcpy(memo.held.data(), &now, sizeof now);
    }
    std::memcpy(memo.given.data(), &value, sizeof memo.given);
    memo.valid = true;
}

}  // namespace hf
