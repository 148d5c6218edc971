#pragma once
// One Bullet object and what it is made of: the owner object whose transform it follows, its
// Rigidbody (none for static bodies and triggers) and its colliders. Internal to the physics layer;
// the world creates, rebuilds and deletes these between steps, never while Bullet runs.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

class Collider;
class GameObject;
class Transform;

enum class BodyKind { Static, Trigger, Kinematic, Dynamic };

class PhysicsBody {
public:
    // `anyDirty` is the world's flag, raised with this body's own, so that the world looks for bodies
    // to rebuild only when there are some.
    PhysicsBody(btDiscreteDynamicsWorld& world, GameObject& owner, Rigidbody* rigidbody, bool trigger, std::uint64_t sequence,
                bool& anyDirty);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject& owner() const { return *owner_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    bool isTrigger() const { return trigger_; }
    BodyKind kind() const { return kind_; }
    std::uint64_t sequence() const { return sequence_; }
    btRigidBody* bullet() const { return body_.get(); }
    bool inWorld() const { return inWorld_; }
    int layer() const { return layer_; }

    std::vector<Collider*>& colliders() { return colliders_; }
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    // The collider behind a compound child index from a contact point (-1 or out of range: the first).
    Collider* ColliderAt(int childIndex) const;

    // Shape or membership changed: rebuilt before the next step.
    bool dirty() const { return dirty_; }
    void MarkDirty() {
        dirty_ = true;
        anyDirty_ = true;
    }

    // Makes the shape from the colliders and (re)adds the object to the world. False when there is
    // nothing to build (no colliders): the object stays out of the world.
    bool Rebuild();
    void RemoveFromWorld();
    // Puts the object back with its current kind, layer and filter (the re-add the kinematic switch
    // and layer changes need).
    void ReAdd();

    // Before a step: follow the transform if it moved (teleporting a dynamic body), pick up a new
    // layer or scale. Returns false when the body must be rebuilt first. Most bodies, most steps,
    // have neither moved nor changed layer: that look stays inline.
    bool SyncFromTransform() {
        return (owner_->layer() == layer_ && owner_->transform().unchangedSince(poseVersion_)) || FollowTransform();
    }
    // Before a step: the frozen axes of a constrained body lose any velocity they were given.
    void HoldFrozenAxes() {
        if (kind_ == BodyKind::Dynamic && rigidbody_ && rigidbody_->constraints() != kConstraintsNone) StopFrozenAxes();
    }
    // After a step: a dynamic body that Bullet moved (it is awake) writes its pose to its transform.
    void WritePoseToTransform() {
        if (kind_ == BodyKind::Dynamic && inWorld_ && body_->isActive()) WritePose();
    }

    // Rigidbody settings onto the Bullet object (damping, factors, gravity, CCD, sleep).
    void ApplyRigidbodySettings();
    void ApplyMaterial();
    void ApplyKinematicFlag();

    Vec3 preStepVelocity{0};

private:
    bool FollowTransform();
    void StopFrozenAxes();
    void WritePose();
    void Enter();  // into the world, awake as its kind wants, with the rigidbody's settings
    void AddToWorld();
    btCollisionShape* BuildShape();
    btTransform PoseFrom(const Transform& t) const;
    BodyKind CurrentKind() const;

    btDiscreteDynamicsWorld& world_;
    bool& anyDirty_;
    bool dirty_ = true;
    GameObject* owner_;
    Rigidbody* rigidbody_;
    bool trigger_;
    std::uint64_t sequence_;
    BodyKind kind_ = BodyKind::Static;
    std::vector<Collider*> colliders_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;  // children first, the compound last
    std::vector<std::shared_ptr<const void>> shapeData_;
    btCollisionShape* shape_ = nullptr;
    bool compound_ = false;
    bool offsetCenter_ = false;  // the Bullet object stands at the collider's center, not the owner's origin
    std::unique_ptr<btRigidBody> body_;
    bool inWorld_ = false;
    unsigned poseVersion_ = ~0u;
    int layer_ = 0;
    Vec3 scaleBuilt_{1};
    float boundingRadius_ = 0;
};

}  // namespace hf
