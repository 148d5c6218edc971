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
#include "BareHoop.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace hf {
namespace {

constexpr float kStep = 0.02f;
constexpr int kFlightSteps = 75;  // each ball is thrown again every 1.5 s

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
    engine.Frame(0);  // wakes and starts everything; no step yet
    world.Sync();     // builds the Bullet objects, as the bare world does before its loop
    std::int64_t step = 0;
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
        world.FixedStep(kStep);
        world.DispatchEvents();
        // The same throws in both worlds: the balls' heights at one step show whether they flew alike.
        if (++step == 1000)
            for (Rigidbody* b : balls) heightsAtStep1000 += b->position().y;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["eventsPerStep"] = static_cast<double>(world.stats().events) / static_cast<double>(state.iterations());
    state.counters["heights"] = heightsAtStep1000;
}
BENCHMARK(EngineHoop)->Arg(1)->Arg(3)->Arg(10);

void BareBulletHoop(benchmark::State& state) {
    const int ballCount = static_cast<int>(state.range(0));
    bench::BareWorld bare;
    std::vector<btRigidBody*> balls;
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
                balls[i]->setInterpolationWorldTransform(pose);
                balls[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
                balls[i]->setAngularVelocity(btVector3(-50, 0, -20));
                balls[i]->activate(true);
            }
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
