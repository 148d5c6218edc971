/*
 * Builds a fixed Bullet court once, in the constructor, and lets callers add, hand-carry, release
 * and remove balls in it. The court pieces are mass-zero bodies made of boxes, spheres and
 * compounds. Shapes and bodies are held by the world object while Bullet sees raw pointers, so
 * callers only borrow the balls they get. Callers step the simulation themselves through bullet().
 */
#pragma once
// The court's hoop scene built straight in Bullet, with the same shapes, materials and solver
// settings as the engine's: the benchmarks measure the engine layer and the match against it.
#include "content/CourtLayout.h"
#include "content/physics/CourtMaterials.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace hf::bench {

// Stands in for Bullet's default rule, which multiplies the two values. A ball (0.6) against the
// fence (0.8) gets 0.7, not 0.48.
inline btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
// A ball (0.8) on the board (0.65) bounces with 0.725.
inline btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

class BareWorld {
public:
    BareWorld() {
        // These callbacks are process-wide globals, so building one BareWorld changes how every
        // Bullet world in the process combines materials.
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        // Only active bodies get their bounds refreshed each step; the resting court costs nothing
        // here.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& s = world.getSolverInfo();
        s.m_splitImpulse = true;
        // With a threshold of zero, overlapping contacts are pushed apart by the split impulse,
        // which adds no velocity to the ball.
        s.m_splitImpulsePenetrationThreshold = 0;
        // Contacts closing slower than this do not bounce, so a ball can come to rest.
        s.m_restitutionVelocityThreshold = 0.5f;
        using namespace court;
        const float length = kCourtBackZ - kCourtFrontZ, midZ = 0.5f * (kCourtBackZ + kCourtFrontZ);
        // The box is 1 thick and centred half a unit down, which puts its top face at kFloorY.
        Static({0, kFloorY - 0.5f, midZ}, Box({2 * kCourtHalfWidth + 4, 1, length + 4}), false, 0.8f, 0.6f);
        auto* fence = Compound();
        // Walls are 0.1 thick and centred 0.05 outside the limits, so their inner faces lie
        // exactly on the court's edges.
        fence->addChildShape(At({0, 2, kCourtBackZ + 0.05f}), Box({2 * kCourtHalfWidth, 4, 0.1f}));
        fence->addChildShape(At({0, 2, kCourtFrontZ - 0.05f}), Box({2 * kCourtHalfWidth, 4, 0.1f}));
        fence->addChildShape(At({-kCourtHalfWidth - 0.05f, 2, midZ}), Box({0.1f, 4, length}));
        fence->addChildShape(At({kCourtHalfWidth + 0.05f, 2, midZ}), Box({0.1f, 4, length}));
        Static({0, 0, 0}, fence, false, 0.3f, 0.8f);
        Static({0, kBoardBottomY + 0.5f * kBoardHeight, kBoardFrontZ + 0.5f * kBoardThickness},
               Box({kBoardWidth, kBoardHeight, kBoardThickness}), false, 0.65f, 0.4f);
        auto* rim = Compound();
        for (int i = 0; i < 40; ++i) {
            // Forty spheres stand 9 degrees apart; i = 10 gives a quarter turn, at z = kRimRadius
            // from the centre.
            const float a = 6.2831853f * static_cast<float>(i) / 40;
            rim->addChildShape(At({std::cos(a) * kRimRadius, 0, std::sin(a) * kRimRadius}), Own(new btSphereShape(kRimTube)));
        }
        const float bracketFrom = kRimCentre.z + kRimRadius + kRimTube;
        // Child positions are relative to the body, which sits at kRimCentre, hence the
        // subtraction. The bracket spans from the tube's outer edge to the board's front.
        rim->addChildShape(At({0, -0.01f, 0.5f * (bracketFrom + kBoardFrontZ) - kRimCentre.z}),
                           Box({0.12f, 0.03f, kBoardFrontZ - bracketFrom}));
        Static(kRimCentre, rim, false, 0.55f, 0.5f);
        Static({0, 0.5f * (kTargetTopY + kTargetBottomY), 0}, Box({2 * kTargetRadius, kTargetTopY - kTargetBottomY, 2 * kTargetRadius}),
               true);
        // A trigger volume hanging kNetLength down from the rim's height, as wide as the opening
        // inside the tube.
        Static({0, kRimCentre.y - 0.5f * kNetLength, 0}, Box({2 * (kRimRadius - kRimTube), kNetLength, 2 * (kRimRadius - kRimTube)}), true);
        const float postTop = kBoardBottomY + 0.5f * kBoardHeight, armFrom = kBoardFrontZ + kBoardThickness;
        auto* post = Compound();
        post->addChildShape(At({0, 0, 0}), Box({0.2f, postTop, 0.2f}));
        // The arm runs from the board's back to the post's near face, 0.2 below the post's top
        // once the body's own height is added.
        post->addChildShape(At({0, 0.5f * postTop - 0.2f, 0.5f * (armFrom + kPostZ - 0.1f) - kPostZ}),
                            Box({0.12f, 0.12f, kPostZ - 0.1f - armFrom}));
        Static({0, 0.5f * postTop, kPostZ}, post, false, 0.5f, 0.5f);
    }
    // Bodies leave the world before the members are destroyed, because the bodies vector goes
    // first and the world would still point at them.
    ~BareWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    // The new ball sits at the origin until the caller places it.
    btRigidBody* Ball() {
        auto* sphere = Own(new btSphereShape(court::kBallRadius));
        btVector3 inertia;
        sphere->calculateLocalInertia(content::kBallMass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(content::kBallMass, nullptr, sphere, inertia);
        info.m_restitution = 0.8f;
        info.m_friction = 0.6f;
        info.m_rollingFriction = 0.02f;
        auto* b = Keep(new btRigidBody(info));
        // Bullet scales spin by (1 - damping) to the power of the time step, so this gives
        // exp(-0.05 t): about 95% is left after one second.
        b->setDamping(0, 1 - std::exp(-0.05f));
        // The swept test starts once a ball moves more than half its radius in a step.
        b->setCcdMotionThreshold(0.5f * court::kBallRadius);
        b->setCcdSweptSphereRadius(0.9f * court::kBallRadius);
        world.addRigidBody(b);
        return b;
    }

    // A ball carried by a hand: moved by its poses, pushing what it meets, never asleep (as Bullet
    // wants its kinematic bodies). Released, it is filed again as a dynamic body.
    void MakeKinematic(btRigidBody* b) {
        // Flags and mass change while the body is out of the world, since adding it picks its
        // collision group from them.
        world.removeRigidBody(b);
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setMassProps(0, btVector3(0, 0, 0));
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->updateInertiaTensor();
        world.addRigidBody(b);
        // Must follow the add: zero mass marks the body static, and Bullet puts static bodies to
        // sleep when adding them.
        b->forceActivationState(DISABLE_DEACTIVATION);
    }
    void MakeDynamic(btRigidBody* b) {
        world.removeRigidBody(b);
        b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia;
        b->getCollisionShape()->calculateLocalInertia(content::kBallMass, inertia);
        // A non-zero mass also clears the static mark, so the add below gives the ball gravity
        // again.
        b->setMassProps(content::kBallMass, inertia);
        b->updateInertiaTensor();
        world.addRigidBody(b);
        // Forced, because an ordinary state change cannot leave DISABLE_DEACTIVATION. Velocities
        // are still zero; the caller sets the launch.
        b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    // Deletes the body, so the pointer is dead afterwards. Its sphere shape stays until the world
    // is destroyed.
    void Remove(btRigidBody* b) {
        world.removeRigidBody(b);
        std::erase_if(bodies, [b](const auto& kept) { return kept.get() == b; });
    }

    btDiscreteDynamicsWorld& bullet() { return world; }

private:
    struct NoPredictiveContacts final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        // Balls have a motion threshold, so Bullet would otherwise create speculative contacts for
        // fast ones.
        void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
    };
    static btTransform At(Vec3 p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); }
    template <class S> S* Own(S* s) {
        shapes.emplace_back(s);
        return s;
    }
    btRigidBody* Keep(btRigidBody* b) {
        bodies.emplace_back(b);
        return b;
    }
    // Takes full edge lengths and halves them for Bullet. The margin shrinks with thin boxes: a
    // 0.1 thick wall gets 0.01, while the floor is capped at 0.04.
    btCollisionShape* Box(Vec3 size) {
        const Vec3 h = size * 0.5f;
        auto* box = Own(new btBoxShape(btVector3(h.x, h.y, h.z)));
        box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
        return box;
    }
    btCompoundShape* Compound() { return Own(new btCompoundShape(true)); }
    // Zero mass makes the body immovable. A trigger still reports overlaps but pushes nothing.
    void Static(Vec3 at, btCollisionShape* shape, bool trigger = false, float restitution = 0, float friction = 0.6f) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        info.m_startWorldTransform = At(at);
        info.m_restitution = restitution;
        info.m_friction = friction;
        auto* b = Keep(new btRigidBody(info));
        if (trigger) b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(b);
    }

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;  // the engine's pool sizes
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    // Declaration order matters: the world takes pointers to the four members above it, and must
    // be destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    NoPredictiveContacts world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};


}  // namespace hf::bench
