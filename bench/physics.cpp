// Physics steps per second in a hoop scene (floor, fence, board, rim of spheres, bracket, post, net
// and basket volumes) with 1, 3 and 10 balls kept in flight, through the engine layer and in a bare
// Bullet world holding the same shapes. Both worlds use the same solver settings and neither makes
// predictive contacts, so the difference is the layer's own work: binding, transform sync, pose
// write-back, contact tracking and event dispatch. The materials match the court's and combine by
// the same rule (the average): the balls fly the same in both, as the "heights" counter shows.
#include "content/CourtLayout.h"
#include "content/physics/HoopColliders.h"
#include "content/physics/PhysicsLayers.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace hf {
namespace {

constexpr float kStep = 0.02f;
constexpr int kFlightSteps = 75;   // each ball is thrown again every 1.5 s

// Throw i of ball b: from a spot round the hoop towards the rim, so balls hit rim, board and floor.
void Throw(int ball, int throwCount, Vec3& from, Vec3& velocity) {
    // The remainder picks one of ten angles from 2.0 to 4.07: ball 1 on throw 2 gives 13 % 10 = 3,
    // so 2.69. As 7 and 10 share no factor, ten balls get ten different spots in the same throw.
    // The cosine is negative over this range, so every start has a negative z.
    const float angle = 2.0f + 0.23f * static_cast<float>((ball * 7 + throwCount * 3) % 10);
    from = Vec3(4.0f * std::sin(angle), 2.7f, 4.0f * std::cos(angle));
    const Vec3 toRim = court::kRimCentre - from;
    // The horizontal part covers the distance to the rim in 1 to 1.11 s, as the factor runs from
    // 1.0 down to 0.9. Rising at 5.6 from 2.7 under 9.81 gravity, the ball is then at about 3.4 or
    // 2.9, on its way down.
    velocity = Vec3(toRim.x, 0, toRim.z) * (0.9f + 0.02f * static_cast<float>(throwCount % 6)) + Vec3(0, 5.6f, 0);
}

// A behaviour on each ball, so that dispatch has someone to hand events to.
class ContactCounter final : public BehaviourOf<ContactCounter> {
public:
    int contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
    void OnTriggerEnter(Collider&) override { ++contacts; }
};

void EngineHoop(benchmark::State& state) {
    const int ballCount = static_cast<int>(state.range(0));
    content::DeclarePhysicsLayers();
    Engine engine;
    PhysicsWorld world(engine);
    content::AddArenaColliders(*GameObject::Create("Arena"));
    content::AddHoopColliders(*GameObject::Create("Hoop"));
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < ballCount; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        content::AddBallBody(*ball, Layers::NameToLayer(content::kBallLayer));
        ball->AddComponent<ContactCounter>();
        ball->GetComponent<Rigidbody>()->SetKinematic(false);
        balls.push_back(ball->GetComponent<Rigidbody>());
    }
    engine.Frame(0);   // wakes and starts everything; no step yet
    world.Sync();      // builds the Bullet objects, as the bare world does before its loop
    std::int64_t step = 0;
    // Stays 0 if the run ends before 1000 steps. Step 1000 falls 25 steps, or 0.5 s, after the
    // throw at step 975, so the balls are compared well before their next throw.
    double heightsAtStep1000 = 0;
    for (auto _ : state) {
        if (step % kFlightSteps == 0)
            for (int i = 0; i < ballCount; ++i) {
                Vec3 from, v;
                Throw(i, static_cast<int>(step / kFlightSteps), from, v);
                balls[i]->SetPosition(from);
                balls[i]->SetRotation(QuatIdentity());
                balls[i]->SetVelocity(v);
                balls[i]->SetAngularVelocity({-50, 0, -20});
            }
        // The physics world is stepped directly, so the rest of an engine frame is not in the
        // time.
        world.FixedStep(kStep);
        world.DispatchEvents();
        // The same throws in both worlds: the balls' heights at one step show whether they flew alike.
        if (++step == 1000)
            for (Rigidbody* b : balls) heightsAtStep1000 += b->position().y;
    }
    // One item is one step, whatever the number of balls.
    state.SetItemsProcessed(state.iterations());
    state.counters["eventsPerStep"] = static_cast<double>(world.stats().events) / static_cast<double>(state.iterations());
    state.counters["heights"] = heightsAtStep1000;
}
BENCHMARK(EngineHoop)->Arg(1)->Arg(3)->Arg(10);

// The same scene straight in Bullet.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) { return 0.5f * (a->getFriction() + b->getFriction()); }
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

// Owns the fixed court and its balls; once built, it needs only a pose and velocity for each ball
// before stepping.
class BareWorld {
public:
    BareWorld() {
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        // Only active bodies get new bounding boxes each step; the fixed court keeps those made
        // when it was added.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& s = world.getSolverInfo();
        // Overlap is pushed out by a separate impulse that adds no speed to the body. With the
        // threshold at 0 this covers any overlap, however shallow.
        s.m_splitImpulse = true;
        s.m_splitImpulsePenetrationThreshold = 0;
        // Contacts closing slower than 0.5 do not bounce, so a ball can come to rest.
        s.m_restitutionVelocityThreshold = 0.5f;
        using namespace court;
        const float length = kCourtBackZ - kCourtFrontZ, midZ = 0.5f * (kCourtBackZ + kCourtFrontZ);
        // The box is 1 thick and centred half of that below kFloorY, so its top lies at kFloorY;
        // it reaches 2 past the court on each side.
        Static({0, kFloorY - 0.5f, midZ}, Box({2 * kCourtHalfWidth + 4, 1, length + 4}), false, 0.8f, 0.6f);
        auto* fence = Compound();
        // Panels are 0.1 thick and centred 0.05 outside the court, so their inner faces lie on its
        // edge.
        fence->addChildShape(At({0, 2, kCourtBackZ + 0.05f}), Box({2 * kCourtHalfWidth, 4, 0.1f}));
        fence->addChildShape(At({0, 2, kCourtFrontZ - 0.05f}), Box({2 * kCourtHalfWidth, 4, 0.1f}));
        fence->addChildShape(At({-kCourtHalfWidth - 0.05f, 2, midZ}), Box({0.1f, 4, length}));
        fence->addChildShape(At({kCourtHalfWidth + 0.05f, 2, midZ}), Box({0.1f, 4, length}));
        Static({0, 0, 0}, fence, false, 0.3f, 0.8f);
        Static({0, kBoardBottomY + 0.5f * kBoardHeight, kBoardFrontZ + 0.5f * kBoardThickness},
               Box({kBoardWidth, kBoardHeight, kBoardThickness}), false, 0.65f, 0.4f);
        auto* rim = Compound();
        for (int i = 0; i < 40; ++i) {
            // Forty spheres, 9 degrees apart, form the ring: i = 10 lies at +z, towards the board.
            const float a = 6.2831853f * static_cast<float>(i) / 40;
            rim->addChildShape(At({std::cos(a) * kRimRadius, 0, std::sin(a) * kRimRadius}), Own(new btSphereShape(kRimTube)));
        }
        const float bracketFrom = kRimCentre.z + kRimRadius + kRimTube;
        // Child positions are relative to the compound, hence the rim centre is taken off; the
        // bracket fills the gap from the rim's outer edge to the board.
        rim->addChildShape(At({0, -0.01f, 0.5f * (bracketFrom + kBoardFrontZ) - kRimCentre.z}), Box({0.12f, 0.03f, kBoardFrontZ - bracketFrom}));
        Static(kRimCentre, rim, false, 0.55f, 0.5f);
        Static({0, 0.5f * (kTargetTopY + kTargetBottomY), 0}, Box({2 * kTargetRadius, kTargetTopY - kTargetBottomY, 2 * kTargetRadius}), true);
        Static({0, kRimCentre.y - 0.5f * kNetLength, 0}, Box({2 * (kRimRadius - kRimTube), kNetLength, 2 * (kRimRadius - kRimTube)}), true);
        const float postTop = kBoardBottomY + 0.5f * kBoardHeight, armFrom = kBoardFrontZ + kBoardThickness;
        auto* post = Compound();
        post->addChildShape(At({0, 0, 0}), Box({0.2f, postTop, 0.2f}));
        // The post's centre is at half its height, so this arm lies 0.2 below postTop and runs
        // from the back of the board to the post's near face.
        post->addChildShape(At({0, 0.5f * postTop - 0.2f, 0.5f * (armFrom + kPostZ - 0.1f) - kPostZ}), Box({0.12f, 0.12f, kPostZ - 0.1f - armFrom}));
        Static({0, 0.5f * postTop, kPostZ}, post, false, 0.5f, 0.5f);
    }
    ~BareWorld() {
        // The world's destructor still reads its bodies, and the vector that owns them is
        // destroyed before it.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    btRigidBody* Ball() {
        auto* sphere = Own(new btSphereShape(court::kBallRadius));
        btVector3 inertia;
        sphere->calculateLocalInertia(0.62f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(0.62f, nullptr, sphere, inertia);
        info.m_restitution = 0.8f;
        info.m_friction = 0.6f;
        info.m_rollingFriction = 0.02f;
        auto* b = Keep(new btRigidBody(info));
        // Bullet scales spin by (1 - damping) to the power of the time step, so this gives
        // exp(-0.05 t): about 95% of the spin is left after one second.
        b->setDamping(0, 1 - std::exp(-0.05f));
        // A step that moves the ball more than half its radius is swept with a sphere of 0.9
        // radius, so a fast ball is stopped at thin parts it would otherwise jump over.
        b->setCcdMotionThreshold(0.5f * court::kBallRadius);
        b->setCcdSweptSphereRadius(0.9f * court::kBallRadius);
        world.addRigidBody(b);
        return b;
    }

    btDiscreteDynamicsWorld& bullet() { return world; }

private:
    struct NoPredictiveContacts final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        // Drops the old list and makes no new one, so a ball meets only contacts found by
        // collision detection.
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
    btCollisionShape* Box(Vec3 size) {
        const Vec3 h = size * 0.5f;
        auto* box = Own(new btBoxShape(btVector3(h.x, h.y, h.z)));
        box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
        return box;
    }
    // The tree lets Bullet test a ball against only the children near it; the compound does not
    // own them, so they go through Own too.
    btCompoundShape* Compound() { return Own(new btCompoundShape(true)); }
    void Static(Vec3 at, btCollisionShape* shape, bool trigger = false, float restitution = 0, float friction = 0.6f) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        info.m_startWorldTransform = At(at);
        info.m_restitution = restitution;
        info.m_friction = friction;
        auto* b = Keep(new btRigidBody(info));
        if (trigger) b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(b);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    NoPredictiveContacts world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void BareBulletHoop(benchmark::State& state) {
    const int ballCount = static_cast<int>(state.range(0));
    BareWorld bare;
    std::vector<btRigidBody*> balls;
    // New balls all lie at the origin; the throw at step 0 spreads them before the first step.
    for (int i = 0; i < ballCount; ++i) balls.push_back(bare.Ball());
    std::int64_t step = 0;
    double heightsAtStep1000 = 0;
    for (auto _ : state) {
        if (step % kFlightSteps == 0)
            for (int i = 0; i < ballCount; ++i) {
                Vec3 from, v;
                Throw(i, static_cast<int>(step / kFlightSteps), from, v);
                const btTransform pose(btQuaternion::getIdentity(), btVector3(from.x, from.y, from.z));
                balls[i]->setWorldTransform(pose);
                // Set as well, so that the interpolation pose is not left where the last flight
                // ended.
                balls[i]->setInterpolationWorldTransform(pose);
                balls[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
                balls[i]->setAngularVelocity(btVector3(-50, 0, -20));
                // A ball that came to rest may be asleep, and setting its velocity does not wake
                // it.
                balls[i]->activate(true);
            }
        // A maximum of 0 substeps makes Bullet take exactly one step of the given length, with no
        // time carried over.
        bare.bullet().stepSimulation(kStep, 0, kStep);
        if (++step == 1000)
            for (btRigidBody* b : balls) heightsAtStep1000 += b->getWorldTransform().getOrigin().y();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["heights"] = heightsAtStep1000;
}
BENCHMARK(BareBulletHoop)->Arg(1)->Arg(3)->Arg(10);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
