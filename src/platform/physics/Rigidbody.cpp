/*
 * Holds a body's settings, motion and pushes whether or not a Bullet body exists yet. A setting is
 * stored first and then handed to PhysicsBody if there is one. Velocity, push and sleep calls look
 * up the Bullet body through Live(): when it is there they act on it, otherwise they fall back on
 * velocity_, angularVelocity_, pending_ and sleepRequested_. Pose calls go to the object's
 * transform instead.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace hf {
namespace {
// Null both without a PhysicsBody and while that has no Bullet body, so callers need a single
// test.
btRigidBody* Live(PhysicsBody* body) { return body ? body->bullet() : nullptr; }
}  // namespace

// Velocities come from the getters, not the fields, because a live Bullet body's motion moves on
// from what was last stored. Queued pushes, a sleep request and sequence_ are not copied.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf<Rigidbody>(other),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      continuous_(other.continuous_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

void Rigidbody::SetMass(float kg) {
    // Zero, negative and NaN all become 1e-4, since AddForce divides by mass_.
    mass_ = kg > 0 ? kg : 1e-4f;
    if (body_) body_->ApplyKinematicFlag();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // The motion of a kinematic body is its transform's: neither way does a velocity carry over.
    velocity_ = angularVelocity_ = Vec3(0);
    if (body_) body_->ApplyKinematicFlag();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (body_) body_->ApplyRigidbodySettings();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->ApplyRigidbodySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->ApplyRigidbodySettings();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
    // Frozen axes are held at the next step, not now: a velocity set just before the axes are freed
    // in the same frame (the spin of a throw) carries over.
    if (body_) body_->ApplyRigidbodySettings();
}

void Rigidbody::SetContinuousCollision(bool on) {
    continuous_ = on;
    if (body_) body_->ApplyRigidbodySettings();
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = Live(body_)) return FromBt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
    velocity_ = v;
    // A kinematic body only stores the value. Waking matters because Bullet does not move a
    // sleeping body, whatever its velocity.
    if (btRigidBody* b = Live(body_); b && !kinematic_) {
        b->setLinearVelocity(ToBt(v));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Live(body_)) return FromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (btRigidBody* b = Live(body_); b && !kinematic_) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = Live(body_);
    if (!b) {
        // Instant pushes need no step length, so they go straight into velocity_: an impulse of 6
        // on mass 2 adds 3 m/s. The rest, and any push on a kinematic body, are queued.
        if (mode == ForceMode::VelocityChange && !kinematic_)
            velocity_ += force;
        else if (mode == ForceMode::Impulse && !kinematic_)
            velocity_ += force / mass_;
        else
            pending_.push_back({PendingPush::Central, force, Vec3(0), mode});
        return;
    }
    if (kinematic_) return;  // a kinematic body is moved by its transform alone
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        // Bullet divides by the mass, so multiplying by it first cancels out: acceleration 3 on
        // mass 2 is applied as force 6.
        case ForceMode::Acceleration: b->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b->applyCentralImpulse(f * mass_); break;
    }
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = Live(body_);
    if (!b) {
        // Even instant pushes wait here, because the lever arm needs the Bullet body's centre of
        // mass.
        pending_.push_back({PendingPush::AtPoint, force, worldPoint, mode});
        return;
    }
    if (kinematic_) return;
    const btVector3 f = ToBt(force);
    // Bullet wants the point relative to the centre of mass, in world axes. Point (1,2,0) with
    // centre (1,1,0) gives arm (0,1,0), so a push along x also turns the body about z.
    const btVector3 arm = ToBt(worldPoint) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b->applyForce(f, arm); break;
        case ForceMode::Acceleration: b->applyForce(f * mass_, arm); break;
        case ForceMode::Impulse: b->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: b->applyImpulse(f * mass_, arm); break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = Live(body_);
    if (!b) {
        pending_.push_back({PendingPush::Torque, torque, Vec3(0), mode});
        return;
    }
    if (kinematic_) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b->applyTorque(t); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Mass ignored: turn the wanted angular change into the torque or impulse that gives it.
            const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
            // The velocity change is added directly, so it must be scaled by the angular factor
            // here: an axis with factor 0 gains nothing.
            if (mode == ForceMode::Acceleration)
                b->applyTorque(inertia * t);
            else
                b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
        }
    }
    b->activate(true);
}

Vec3 Rigidbody::position() const { return gameObject()->transform().position(); }
void Rigidbody::SetPosition(Vec3 p) { gameObject()->transform().SetPosition(p); }
Quat Rigidbody::rotation() const { return gameObject()->transform().rotation(); }
void Rigidbody::SetRotation(Quat q) { gameObject()->transform().SetRotation(q); }

void Rigidbody::Sleep() {
    btRigidBody* b = Live(body_);
    if (!b) {
        // Only the request is kept; velocity_ stays as it was.
        sleepRequested_ = true;
        return;
    }
    if (kinematic_) return;
    // Cleared first, or the body would resume its old motion on waking.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Cancels a Sleep() made before the body existed.
    sleepRequested_ = false;
    if (btRigidBody* b = Live(body_)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body never reports sleeping, whatever its Bullet state.
    if (btRigidBody* b = Live(body_)) return !kinematic_ && !b->isActive();
    return sleepRequested_;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
}

}  // namespace hf
