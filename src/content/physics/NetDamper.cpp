/*
 * Keeps a list of the bodies inside the net's trigger and takes a share of their speed at every
 * physics step.
 */
#include "content/physics/NetDamper.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace hf::content {

void NetDamper::OnTriggerEnter(Collider& other) {
    Rigidbody* rb = other.attachedRigidbody();
    // A body is listed once even if several of its colliders enter; a double entry would be damped
    // twice per step.
    if (!rb || std::find(inside_.begin(), inside_.end(), Ref<Rigidbody>(rb)) != inside_.end()) return;
    inside_.emplace_back(rb);
}

void NetDamper::OnTriggerExit(Collider& other) {
    const Ref<Rigidbody> rb(other.attachedRigidbody());
    std::erase(inside_, rb);
}

void NetDamper::FixedUpdate() {
    // Empty but for the few steps of each shot that a ball spends in the net.
    if (inside_.empty()) return;
    // A ball can be destroyed while in the net, so dead references must go before the loop
    // dereferences them.
    std::erase_if(inside_, [](const Ref<Rigidbody>& r) { return !r; });
    const float dt = Time::fixedDeltaTime();
    // With a step of 0.02 s, 0.92 of the sideways speed is kept and 0.98 of the vertical. The
    // floor of zero stops a large step from reversing the motion.
    const float keepSideways = std::max(0.0f, 1.0f - sidewaysDamping * dt);
    const float keepVertical = std::max(0.0f, 1.0f - verticalDamping * dt);
    for (const Ref<Rigidbody>& ref : inside_) {
        Rigidbody& rb = *ref;
        if (rb.isKinematic()) continue;
        const Vec3 v = rb.velocity();
        const Vec3 slowed{v.x * keepSideways, v.y * keepVertical, v.z * keepSideways};
        rb.AddForce(slowed - v, ForceMode::VelocityChange);
    }
}

}  // namespace hf::content
