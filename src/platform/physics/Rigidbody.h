#pragma once
// A body that physics moves: mass, velocities, forces, constraints and sleep. Its colliders are those
// on its object and on the children below it (up to the next Rigidbody). A dynamic body writes its
// pose to the transform after every step; a kinematic one is moved by its transform and pushes
// dynamic bodies out of its way. The kinematic flag can change at any time. Colliders on children keep
// the offset they had when the body was built (a change of scale rebuilds it). A body without any
// collider stays out of the world.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace hf {

class PhysicsBody;
class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, spread over the step: changes velocity by F·dt/m
    Acceleration,    // m/s², over the step, mass ignored
    Impulse,         // N·s, at once: changes velocity by I/m
    VelocityChange,  // m/s, at once, mass ignored
};

// Axes a body may not move along or turn about (bit flags, combinable).
enum RigidbodyConstraints : std::uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public ComponentOf<Rigidbody> {
public:
    Rigidbody() = default;
    // A copy takes the settings and the current motion, never the Bullet body.
    Rigidbody(const Rigidbody& other);

    float mass() const { return mass_; }
    void SetMass(float kg);

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    // Linear and angular drag: the fraction of speed lost per second is about 1 - e^-drag.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);

    // Continuous collision detection: a fast body is swept along its path so that it cannot pass
    // through thin colliders (a rim, a board) between two steps. On by default; it costs nothing
    // while the body moves less than half its size per step.
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 w);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // The body's pose; setting it moves the object's transform, and the body follows at the next step.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool continuous_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::uint32_t constraints_ = kConstraintsNone;
    // Motion kept here while there is no Bullet body yet (before the first step, or without a world).
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    struct PendingPush {
        enum Kind { Central, AtPoint, Torque } kind;
        Vec3 amount;
        Vec3 point;
        ForceMode mode;
    };
    std::vector<PendingPush> pending_;  // pushes given before the body exists, applied when it does
    bool sleepRequested_ = false;
    PhysicsBody* body_ = nullptr;  // never copied
    std::uint64_t sequence_ = 0;
};

}  // namespace hf
