#pragma once
// Which pairs of bodies touch, step to step. After each step the tracker walks Bullet's contact
// manifolds, and the pairs that began or stopped touching since the last step become events. Pairs
// are keyed by the two bodies' creation order, so the events of a step come out in a stable order.
// Internal to the physics layer.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

class btDispatcher;

namespace hf {

class Collider;
class GameObject;
class PhysicsBody;

struct PhysicsEvent {
    enum class Type { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    Type type;
    Ref<GameObject> receiverA, receiverB;  // the bodies' owner objects
    Ref<Collider> colliderA, colliderB;    // the colliders that touched, one per side
    Vec3 velocityA{0}, velocityB{0};       // linear velocities before the step
    Vec3 point{0};
    Vec3 normalTowardA{0};
};

class ContactTracker {
public:
    void Update(btDispatcher& dispatcher, std::vector<PhysicsEvent>& out);
    // A body left the world: its pairs end without events.
    void Forget(const PhysicsBody* body);
    int touchingCount() const { return static_cast<int>(touching_.size()); }

private:
    struct Pair {
        std::uint64_t keyLo, keyHi;
        PhysicsBody* lo;
        PhysicsBody* hi;
        Ref<Collider> colliderLo, colliderHi;
        Vec3 point, normalTowardLo;
        int found = 0;  // manifold order within the step: breaks ties so that sorting needs no buffer
        bool operator<(const Pair& o) const { return keyLo != o.keyLo ? keyLo < o.keyLo : keyHi < o.keyHi; }
        bool FoundBefore(const Pair& o) const { return *this < o || (SameKey(o) && found < o.found); }
        bool SameKey(const Pair& o) const { return keyLo == o.keyLo && keyHi == o.keyHi; }
    };
    static PhysicsEvent MakeEvent(const Pair& p, bool enter);
    std::vector<Pair> touching_;  // sorted
    std::vector<Pair> current_;   // reused each step
    std::vector<Pair> merged_;
};

}  // namespace hf
