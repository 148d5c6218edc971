/*
 * Passes a collider's changes on to the current PhysicsWorld. Going live registers it and ceasing
 * to be live unregisters it; in between, shape changes mark it dirty for a later rebuild, while a
 * new material goes straight to its body. Without a world those world calls are skipped.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace hf {

bool Collider::WantsLive() const { return enabled_ && Component::WantsLive(); }

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject()) Engine::Current().RefreshLiveness(*gameObject());
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // A trigger is a volume of its own, so flipping the flag changes which body the collider
    // belongs to; a rebuilt shape would not be enough.
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && isLive()) w->Rebind(*this);
}

void Collider::SetCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& m) {
    material_ = m;
    if (body_) body_->ApplyMaterial();
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && isLive()) w->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody() : nullptr; }

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
}

}  // namespace hf
