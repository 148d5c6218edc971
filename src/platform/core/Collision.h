#pragma once
// What a contact or trigger event tells a behaviour. Filled by the physics layer after a step.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace hf {

class GameObject;
class Collider;

struct Collision {
    Ref<GameObject> gameObject;  // the other object
    Ref<Collider> collider;      // the other collider
    Vec3 relativeVelocity{0};    // at first contact, from the velocities before the step
    Vec3 point{0};               // a contact point, world space
    Vec3 normal{0};              // pointing from the other body towards this one
};

}  // namespace hf
