// A whole 60-second Time Attack match played headless by the automatic player, beside bare Bullet
// stepping the same bodies (the court and the balls in flight) for the same number of steps.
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
#include "platform/prefs/Prefs.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace hf {
namespace {

struct MatchRun {
    double sceneSeconds = 0;  // building the scene, before the first frame
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    int throws = 0;
    double seconds = 0;
};

MatchRun PlayTimeAttack(std::uint64_t seed) {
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
            engine.Frame(1.0 / 60.0);
            ++run.frames;
        }
        run.throws = game->statTotalShoot;
        engine.RemoveSystem(&player);
        content::UninstallSystems(engine);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.steps = run.frames * 5 / 6;  // 0.02 s steps in 1/60 s frames
    return run;
}

void TimeAttackMatch(benchmark::State& state) {
    MatchRun last;
    for (auto _ : state) last = PlayTimeAttack(1);
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["throws"] = last.throws;
    state.counters["x_real_time"] = last.frames / 60.0 / last.seconds;
    state.counters["scene_ms"] = last.sceneSeconds * 1000;
    state.counters["frames_ms"] = (last.seconds - last.sceneSeconds) * 1000;
}
BENCHMARK(TimeAttackMatch)->Unit(benchmark::kMillisecond);

// The same number of steps of bare Bullet with one ball always in flight, thrown as the match
// throws (about every three seconds, from a spot five metres out).
void BareBulletForAMatch(benchmark::State& state) {
    const std::int64_t steps = 3080;  // a 61.6 s match
    for (auto _ : state) {
        bench::BareWorld bare;
        btRigidBody* ball = bare.Ball();
        for (std::int64_t step = 0; step < steps; ++step) {
            if (step % 150 == 0) {
                const btTransform pose(btQuaternion::getIdentity(), btVector3(0, 2.68f, -5.26f));
                ball->setWorldTransform(pose);
                ball->setInterpolationWorldTransform(pose);
                ball->setLinearVelocity(btVector3(0, 5.5f, 5.3f));
                ball->setAngularVelocity(btVector3(-50, 0, -20));
                ball->activate(true);
            }
            bare.bullet().stepSimulation(0.02f, 0, 0.02f);
        }
        benchmark::DoNotOptimize(ball->getWorldTransform().getOrigin().y());
    }
}
BENCHMARK(BareBulletForAMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
