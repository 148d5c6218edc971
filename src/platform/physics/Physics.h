#pragma once
// World-wide physics settings and queries: gravity, which layers collide, and ray casts against the
// colliders of the running world.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace hf {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<GameObject> gameObject;  // the collider's object
};

class Physics {
public:
    static Vec3 gravity() { return gravity_; }
    static void SetGravity(Vec3 g) { gravity_ = g; }

    // The collision matrix. Every pair of layers collides until told otherwise; the setting is
    // symmetric. Pairs that do not collide get neither contacts nor trigger events.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static std::uint32_t CollisionMask(int layer);  // bit i set: `layer` collides with layer i
    static void ResetCollisionMatrix();             // everything collides again

    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    // The nearest solid collider (triggers are skipped) on a layer in `layerMask` hit by the ray, or
    // false. Needs a running PhysicsWorld.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = 1e6f, std::uint32_t layerMask = kAllLayers);

    // Bumped whenever the matrix changes, so the world refreshes its filters.
    static unsigned matrixVersion() { return matrixVersion_; }

private:
    // Read by the world before every step: kept here, so that the look costs no call.
    static inline Vec3 gravity_{0.0f, -9.81f, 0.0f};
    static inline unsigned matrixVersion_ = 0;
};

}  // namespace hf
