#include "platform/physics/PhysicsBody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace hf {

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, GameObject& owner, Rigidbody* rigidbody, bool trigger, std::uint64_t sequence,
                         bool& anyDirty)
    : world_(world), anyDirty_(anyDirty), owner_(&owner), rigidbody_(rigidbody), trigger_(trigger), sequence_(sequence) {
    anyDirty_ = true;
}

PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

void PhysicsBody::AddCollider(Collider& c) {
    // Kept in registration order, so that compound child indices and event order never depend on
    // the order of binding.
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), &c,
                               [](const Collider* a, const Collider* b) { return a->sequence_ < b->sequence_; });
    colliders_.insert(at, &c);
    c.body_ = this;
    MarkDirty();
}

void PhysicsBody::RemoveCollider(Collider& c) {
    std::erase(colliders_, &c);
    if (c.body_ == this) c.body_ = nullptr;
    MarkDirty();
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (colliders_.empty()) return nullptr;
    if (!compound_ || childIndex < 0 || childIndex >= static_cast<int>(colliders_.size())) return colliders_.front();
    return colliders_[static_cast<std::size_t>(childIndex)];
}

BodyKind PhysicsBody::CurrentKind() const {
    if (trigger_) return BodyKind::Trigger;
    if (!rigidbody_) return BodyKind::Static;
    return rigidbody_->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

btCollisionShape* PhysicsBody::BuildShape() {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::shared_ptr<const void>> data;
    const Transform& frame = owner_->transform();
    btCollisionShape* root = nullptr;
    const Collider* only = colliders_.size() == 1 ? colliders_.front() : nullptr;
    // One collider on the owner: its shape is the body's, without a compound around it. A body that
    // never writes its pose back (static, trigger) can also stand at the collider's center.
    offsetCenter_ = only && only->gameObject() == owner_ && only->center() != Vec3(0) && !rigidbody_;
    if (only && only->gameObject() == owner_ && (only->center() == Vec3(0) || offsetCenter_)) {
        root = only->CreateShape(frame.lossyScale());
        shapes.emplace_back(root);
        compound_ = false;
    } else {
        const Vec3 origin = frame.position();
        const Quat toLocal = glm::inverse(frame.rotation());
        auto* compound = new btCompoundShape(true, static_cast<int>(colliders_.size()));
        for (const Collider* c : colliders_) {
            const Transform& t = c->gameObject()->transform();
            const Vec3 centre = t.TransformPoint(c->center());
            btCollisionShape* child = c->CreateShape(t.lossyScale());
            shapes.emplace_back(child);
            compound->addChildShape(ToBt(toLocal * (centre - origin), toLocal * t.rotation()), child);
        }
        shapes.emplace_back(compound);
        root = compound;
        compound_ = true;
    }
    for (const Collider* c : colliders_)
        if (auto d = c->SharedShapeData()) data.push_back(std::move(d));
    // The old shapes go only now, after the new ones exist (the Bullet object still points at them).
    if (body_) body_->setCollisionShape(root);
    shapes_.swap(shapes);
    shapeData_.swap(data);
    btVector3 lo, hi;
    root->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    boundingRadius_ = 0.5f * std::max(0.0f, std::min({extent.x(), extent.y(), extent.z()}));
    return root;
}

bool PhysicsBody::Rebuild() {
    RemoveFromWorld();
    if (colliders_.empty()) {
        dirty_ = false;
        return false;
    }
    const bool fresh = !body_;
    shape_ = BuildShape();
    if (fresh) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape_);
        body_ = std::make_unique<btRigidBody>(info);
        body_->setUserPointer(this);
    }
    const Transform& t = owner_->transform();
    const btTransform pose = PoseFrom(t);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    poseVersion_ = t.version();
    scaleBuilt_ = t.lossyScale();
    layer_ = owner_->layer();
    ApplyMaterial();
    ApplyKinematicFlag();  // kind, flags and mass
    Enter();
    if (fresh && rigidbody_) {
        Rigidbody& rb = *rigidbody_;
        if (kind_ == BodyKind::Dynamic) {
            body_->setLinearVelocity(ToBt(rb.velocity_));
            body_->setAngularVelocity(ToBt(rb.angularVelocity_));
        }
        auto pending = std::move(rb.pending_);
        rb.pending_.clear();
        for (const auto& p : pending) {
            if (p.kind == Rigidbody::PendingPush::Central)
                rb.AddForce(p.amount, p.mode);
            else if (p.kind == Rigidbody::PendingPush::AtPoint)
                rb.AddForceAtPosition(p.amount, p.point, p.mode);
            else
                rb.AddTorque(p.amount, p.mode);
        }
        if (rb.sleepRequested_) rb.Sleep();
        rb.sleepRequested_ = false;
    }
    dirty_ = false;
    return true;
}

void PhysicsBody::ApplyMaterial() {
    if (!body_ || colliders_.empty()) return;
    // One material per Bullet object: a compound takes its first collider's.
    const PhysicMaterial& m = colliders_.front()->material();
    body_->setRestitution(m.bounciness);
    body_->setFriction(m.friction);
    body_->setRollingFriction(m.rollingFriction);
    body_->setUserIndex(static_cast<int>(m.frictionCombine) | (static_cast<int>(m.bounceCombine) << 4));
}

void PhysicsBody::ApplyKinematicFlag() {
    if (!body_) return;
    const bool wasInWorld = inWorld_;
    if (wasInWorld) RemoveFromWorld();
    kind_ = CurrentKind();
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const btVector3 zero(0, 0, 0);
    switch (kind_) {
        case BodyKind::Trigger:
            flags |= btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
            body_->setMassProps(0, zero);
            break;
        case BodyKind::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            body_->setMassProps(0, zero);
            break;
        case BodyKind::Kinematic:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            body_->setMassProps(0, zero);
            body_->setLinearVelocity(zero);
            body_->setAngularVelocity(zero);
            break;
        case BodyKind::Dynamic: {
            const float mass = std::max(rigidbody_->mass(), 1e-4f);
            btVector3 inertia(0, 0, 0);
            shape_->calculateLocalInertia(mass, inertia);
            body_->setMassProps(mass, inertia);
            break;
        }
    }
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    // Added again rather than flipped in place: Bullet files a body under the filter it had when it
    // was added, and a body added as kinematic and switched to dynamic would fall through the floor.
    if (wasInWorld) Enter();
}

void PhysicsBody::Enter() {
    AddToWorld();
    if (kind_ == BodyKind::Kinematic) {
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (kind_ == BodyKind::Dynamic) {
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
    }
    if (rigidbody_) ApplyRigidbodySettings();
}

void PhysicsBody::ApplyRigidbodySettings() {
    if (!body_ || !rigidbody_) return;
    const Rigidbody& rb = *rigidbody_;
    body_->setDamping(1.0f - std::exp(-std::max(0.0f, rb.drag())), 1.0f - std::exp(-std::max(0.0f, rb.angularDrag())));
    const std::uint32_t c = rb.constraints();
    body_->setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    body_->setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    if (rb.useGravity()) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(Physics::gravity()));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    // Swept only when it moves more than half its size in a step: slower, discrete contacts catch it.
    // The swept sphere sits just inside the shape, so that touching a surface does not stop a sweep.
    const bool sweep = rb.continuousCollision() && kind_ == BodyKind::Dynamic && boundingRadius_ > 0;
    body_->setCcdMotionThreshold(sweep ? 0.5f * boundingRadius_ : 0.0f);
    body_->setCcdSweptSphereRadius(sweep ? 0.9f * boundingRadius_ : 0.0f);
}

void PhysicsBody::AddToWorld() {
    if (inWorld_ || !body_) return;
    const int group = static_cast<int>(1u << (layer_ & 31));
    const int mask = static_cast<int>(Physics::CollisionMask(layer_));
    world_.addRigidBody(body_.get(), group, mask);
    inWorld_ = true;
}

void PhysicsBody::RemoveFromWorld() {
    if (!inWorld_) return;
    world_.removeRigidBody(body_.get());
    inWorld_ = false;
}

void PhysicsBody::ReAdd() {
    if (!inWorld_) return;
    RemoveFromWorld();
    Enter();
}

btTransform PhysicsBody::PoseFrom(const Transform& t) const {
    const Vec3 origin = offsetCenter_ ? t.TransformPoint(colliders_.front()->center()) : t.position();
    return ToBt(origin, t.rotation());
}

bool PhysicsBody::FollowTransform() {
    if (owner_->layer() != layer_) {
        layer_ = owner_->layer();
        ReAdd();
    }
    const Transform& t = owner_->transform();
    if (t.version() == poseVersion_) return true;
    if (t.lossyScale() != scaleBuilt_) {
        MarkDirty();
        return false;
    }
    const btTransform pose = PoseFrom(t);
    body_->setWorldTransform(pose);
    switch (kind_) {
        case BodyKind::Dynamic:
            // Moved by the game (placed, teleported): no sweep from the old pose.
            body_->setInterpolationWorldTransform(pose);
            body_->activate(true);
            break;
        case BodyKind::Kinematic:
            // Bullet derives a kinematic body's velocity from its previous pose, which is how a
            // moving hand pushes a ball. A jump of more than a metre in one step is a placement
            // (a ball taken from its parking spot to the hand), not a motion to push anything with.
            if ((pose.getOrigin() - body_->getInterpolationWorldTransform().getOrigin()).length2() > 1.0f)
                body_->setInterpolationWorldTransform(pose);
            break;
        case BodyKind::Static:
        case BodyKind::Trigger: world_.updateSingleAabb(body_.get()); break;
    }
    poseVersion_ = t.version();
    return true;
}

void PhysicsBody::StopFrozenAxes() {
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void PhysicsBody::WritePose() {
    const btTransform& pose = body_->getWorldTransform();
    Transform& t = owner_->transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    poseVersion_ = t.version();
}

}  // namespace hf
