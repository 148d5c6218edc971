// The UI's and animation's share of a frame: the demo scene's frame headless (layout, hit tests,
// clips), building its overlay as a windowed frame does, a HUD label whose text changes every frame,
// and many clip players.
#include "content/Content.h"
#include "platform/anim/Animation.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace hf {
namespace {

// The constructor runs one frame, so the cost of a first frame stays out of the timed loops.
// DemoOverlay steps no frames itself and builds from the state this one leaves.
struct DemoRun {
    Engine engine;
    InputSystem input{InputSystem::Settings{}};
    UiSystem ui;
    DemoRun() {
        content::RegisterAll();
        Screen::SetSize(1280, 720);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        engine.scenes().LoadNow("UiDemo");
        engine.Frame(1.0 / 60.0);
    }
};

void DemoFrameHeadless(benchmark::State& state) {
    DemoRun run;
    for (auto _ : state) run.engine.Frame(1.0 / 60.0);
}
BENCHMARK(DemoFrameHeadless);

void DemoOverlay(benchmark::State& state) {
    DemoRun run;
    OverlayList list;
    for (auto _ : state) {
        // The list is reused but emptied on each pass, so the count below is one build's and not
        // the sum of all passes: 400 vertices, at four a quad, read as 100 quads.
        list.Clear();
        run.ui.BuildOverlay(list, 1280, 720);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
}
BENCHMARK(DemoOverlay);

void ScoreLabelChangingEveryFrame(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1280, 720);
    auto* label = GameObject::Create("score")->AddComponent<Label>();
    label->fontSize = 40;
    OverlayList list;
    OverlayBuilder builder(list);
    int score = 0;
    for (auto _ : state) {
        // The score grows on each pass, so no text repeats the one before it. The engine is never
        // stepped here: only formatting, SetText and Draw are timed.
        label->SetText("[FFBB00]" + FormatNumber("{0:00000}", score++) + "[-]");
        list.Clear();
        label->Draw(builder);
    }
}
BENCHMARK(ScoreLabelChangingEveryFrame);

void HundredClipPlayers(benchmark::State& state) {
    Engine engine;
    auto clip = std::make_shared<AnimationClip>("bob", WrapMode::Loop);
    // The position's first and last keys are equal, so the bob loops without a jump, while the
    // scale snaps from 2 back to 1 as the clip wraps. At 1/60 s a frame, one loop takes 60 frames.
    clip->Key("Icon", "position", 0, {0, 0, 0}, Interpolation::Smooth)
        .Key("Icon", "position", 0.5f, {0, 1, 0}, Interpolation::Smooth)
        .Key("Icon", "position", 1, {0, 0, 0}, Interpolation::Smooth)
        .Key("Icon", "scale", 0, {1, 1, 1})
        .Key("Icon", "scale", 1, {2, 2, 2});
    for (int i = 0; i < 100; ++i) {
        GameObject* o = GameObject::Create("rig");
        // The child's name must match the "Icon" that the clip's keys address. All hundred players
        // share the one clip.
        GameObject::Create("Icon", o);
        o->AddComponent<Animation>()->AddClip(clip);
    }
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(HundredClipPlayers);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
