/*
 * Keeps the table of which layers collide and answers raycasts through the current world. Each
 * layer has a bit mask of the layers it meets, and every accepted change raises matrixVersion_, so
 * a cached copy can be seen to be stale.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Layers.h"
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <cmath>

namespace hf {
namespace {
std::array<std::uint32_t, Layers::kCount> masks = [] {
    std::array<std::uint32_t, Layers::kCount> m{};
    m.fill(Physics::kAllLayers);
    return m;
}();
bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        // Both rows change together, so the answer is the same whichever layer is asked about
        // first.
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    } else {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    ++matrixVersion_;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return (masks[a] & (1u << b)) == 0;
}

std::uint32_t Physics::CollisionMask(int layer) { return Valid(layer) ? masks[layer] : kAllLayers; }

void Physics::ResetCollisionMatrix() {
    masks.fill(kAllLayers);
    ++matrixVersion_;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Written as a negation so that a NaN distance is refused too.
    if (!w || length <= 0 || !(maxDistance > 0)) return false;
    // Dividing by the length makes maxDistance count in world units: direction (0, 0, 2) with a
    // maximum of 10 ends 10 units away, not 20.
    const Vec3 end = origin + direction / length * maxDistance;
    if (!w->RaycastClosest(origin, end, layerMask, hit)) return false;
    hit.distance = glm::length(hit.point - origin);
    return true;
}

}  // namespace hf
