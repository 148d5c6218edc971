// A whole 60-second Time Attack match played headless by the automatic player, beside bare Bullet
// stepping the same bodies (the court, the balls carried and in flight, as the match had them frame by
// frame) for the same number of steps.
#include "BareHoop.h"

#include "content/Content.h"
#include "match/AutoPlayer.h"
#include "match/GameScript.h"
#include "platform/app/Options.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/prefs/Prefs.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace hf {
namespace {

// What the match's physics held after each frame: every ball body with its kind and pose (and, once
// thrown, its motion), and how many steps the frame took. The bare run replays it.
struct BodyRecord {
    ObjectId id;
    bool kinematic;
    Vec3 position, velocity, angularVelocity;
    Quat rotation;
};
struct FrameRecord {
    int steps = 0;
    std::vector<BodyRecord> bodies;
};
using Trace = std::vector<FrameRecord>;

void Record(Engine& engine, std::int64_t stepsBefore, Trace& trace) {
    FrameRecord frame;
    frame.steps = static_cast<int>(PhysicsWorld::Current()->stats().steps - stepsBefore);
    for (const auto& o : engine.objects()) {
        Rigidbody* rb = o ? o->GetComponent<Rigidbody>() : nullptr;
        if (!rb || !rb->isLive()) continue;
        if (!o->GetComponent<SphereCollider>()) throw std::runtime_error("the bare replay only knows ball bodies: " + o->Name());
        const Transform& t = o->transform();
        frame.bodies.push_back({o->Id(), rb->isKinematic(), t.position(), rb->velocity(), rb->angularVelocity(), t.rotation()});
    }
    trace.push_back(std::move(frame));
}

struct MatchRun {
    double sceneSeconds = 0;  // building the scene, before the first frame
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    int throws = 0;
    double seconds = 0;
};

MatchRun PlayTimeAttack(std::uint64_t seed, Trace* trace = nullptr) {
    content::RegisterAll();
    Log::SetQuiet(true);
    Prefs::Use(PrefStore::InMemory());
    UserPrefs::SetInt(PrefKey::Tutorial, 1);
    Random::Game().Seed(seed);
    Input::Reset();
    MatchRun run;
    const auto start = std::chrono::steady_clock::now();
    {
        Engine engine;
        Options options;
        options.headless = true;
        content::InstallSystems(engine, options);
        AutoPlayer player(0.8f, seed);
        engine.AddSystem(&player);
        Setting::Init();
        Setting::currentMode = GameModes::TimeAttack;
        const auto loadStart = std::chrono::steady_clock::now();
        engine.scenes().LoadNow("GameScene");
        run.sceneSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();
        GameScript* game = nullptr;
        for (const auto& o : engine.objects())
            if (auto* g = o ? o->GetComponent<GameScript>() : nullptr) game = g;
        while (!game->isGameOver && run.frames < 20000) {
            const std::int64_t stepsBefore = PhysicsWorld::Current()->stats().steps;
            engine.Frame(1.0 / 60.0);
            ++run.frames;
            if (trace) Record(engine, stepsBefore, *trace);
        }
        run.steps = PhysicsWorld::Current()->stats().steps;
        run.throws = game->statTotalShoot;
        engine.RemoveSystem(&player);
        content::UninstallSystems(engine);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

const Trace& MatchTrace() {
    static const Trace trace = [] {
        Trace t;
        PlayTimeAttack(1, &t);
        return t;
    }();
    return trace;
}

void TimeAttackMatch(benchmark::State& state) {
    MatchRun last;
    for (auto _ : state) last = PlayTimeAttack(1);
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["steps"] = static_cast<double>(last.steps);
    state.counters["throws"] = last.throws;
    state.counters["x_real_time"] = last.frames / 60.0 / last.seconds;
    state.counters["scene_ms"] = last.sceneSeconds * 1000;
    state.counters["frames_ms"] = (last.seconds - last.sceneSeconds) * 1000;
}
BENCHMARK(TimeAttackMatch)->Unit(benchmark::kMillisecond);

// Bare Bullet stepping the bodies the match had, frame by frame: the same balls made and removed at
// the same frames, the carried ones moved to the recorded poses, each thrown one launched as the
// match launched it, and the same number of steps.
void BareBulletForTheMatch(benchmark::State& state) {
    const Trace& trace = MatchTrace();
    std::int64_t steps = 0;
    for (auto _ : state) {
        steps = 0;
        bench::BareWorld bare;
        struct Live {
            ObjectId id;
            btRigidBody* body;
            bool kinematic;
            bool seen;
        };
        std::vector<Live> live;
        for (const FrameRecord& frame : trace) {
            for (Live& l : live) l.seen = false;
            for (const BodyRecord& r : frame.bodies) {
                auto it = std::find_if(live.begin(), live.end(), [&](const Live& l) { return l.id == r.id; });
                const btTransform pose(btQuaternion(r.rotation.x, r.rotation.y, r.rotation.z, r.rotation.w),
                                       btVector3(r.position.x, r.position.y, r.position.z));
                if (it == live.end()) {
                    live.push_back({r.id, bare.Ball(), false, false});
                    it = live.end() - 1;
                    it->body->setWorldTransform(pose);
                    it->body->setInterpolationWorldTransform(pose);
                    if (r.kinematic) bare.MakeKinematic(it->body), it->kinematic = true;
                }
                it->seen = true;
                if (r.kinematic) {
                    if (!it->kinematic) bare.MakeKinematic(it->body), it->kinematic = true;
                    it->body->setWorldTransform(pose);
                } else if (it->kinematic) {
                    // Thrown this frame: launched from where the match's ball was, as it moved.
                    bare.MakeDynamic(it->body);
                    it->kinematic = false;
                    it->body->setWorldTransform(pose);
                    it->body->setInterpolationWorldTransform(pose);
                    it->body->setLinearVelocity(btVector3(r.velocity.x, r.velocity.y, r.velocity.z));
                    it->body->setAngularVelocity(btVector3(r.angularVelocity.x, r.angularVelocity.y, r.angularVelocity.z));
                }
            }
            for (const Live& l : live)
                if (!l.seen) bare.Remove(l.body);
            std::erase_if(live, [](const Live& l) { return !l.seen; });
            for (int s = 0; s < frame.steps; ++s) bare.bullet().stepSimulation(0.02f, 0, 0.02f);
            steps += frame.steps;
        }
        benchmark::DoNotOptimize(live.size());
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BareBulletForTheMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
