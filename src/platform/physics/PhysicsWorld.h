#pragma once
// The physics system of a run: a Bullet world stepped once per fixed step. Before each step it binds
// new colliders and bodies, rebuilds changed ones and moves static and kinematic bodies to their
// transforms; after it, dynamic bodies write their poses back and the contacts and trigger overlaps
// that began or ended are collected. DispatchEvents hands them to the behaviours of both objects, in
// the order the bodies were created, never from inside Bullet. A contact's relative velocity is the
// other body's velocity minus the receiver's, both from before the step. A body that leaves the world
// (its object disabled or destroyed) ends its contacts and overlaps without events, and no event
// reaches an object that is being destroyed. Stepping is single-threaded and uses no
// clock, so the same scene stepped the same way gives bit-identical results.
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>

namespace hf {

class Collider;
class Engine;
class Rigidbody;
struct RaycastHit;

struct PhysicsStats {
    std::int64_t steps = 0;
    int bodies = 0;           // Bullet objects in the world
    int contacts = 0;         // touching pairs after the last step
    std::int64_t events = 0;  // events handed out so far
};

class PhysicsWorld final : public EngineSystem {
public:
    // Adds itself to the engine and takes in the colliders and bodies already awake.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world colliders and bodies register with, or nullptr.
    static PhysicsWorld* Current();

    // Brings Bullet up to date with the scene now: new and changed bodies, moved transforms. Every step
    // and every ray does this first; calling it after building a scene moves that work out of the
    // first step.
    void Sync();

    void FixedStep(float dt) override;
    void DispatchEvents() override;

    const PhysicsStats& stats() const;

    // Used by the components and Physics; not for game code.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void MarkDirty(Collider& c);  // shape, center or material changed
    void Rebind(Collider& c);     // trigger flag changed
    bool RaycastClosest(Vec3 from, Vec3 to, std::uint32_t layerMask, RaycastHit& hit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Engine& engine_;
};

}  // namespace hf
