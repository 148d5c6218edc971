// What sound costs: a frame of the audio system with many sources (silent and on an OpenAL
// loopback device that also renders the frame's samples), making each synthesised clip, and making
// the sound manager from its template (the menu's first start-up).
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

#include <benchmark/benchmark.h>

namespace hf {
namespace {

std::shared_ptr<AudioClip> Tone() {
    std::vector<float> s(44100);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(0.06f * float(i));
    return std::make_shared<AudioClip>("tone", 44100, std::move(s));
}

void Populate(int sources) {
    auto clip = Tone();
    for (int i = 0; i < sources; ++i) {
        auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->Play();
        s->PlayOneShot(clip, 0.5f);
    }
}

void SilentAudioFrame(benchmark::State& state) {
    Engine engine;
    auto audio = AudioSystem::Silent();
    engine.AddSystem(audio.get());
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) audio->Step(1.0 / 60.0);
    engine.RemoveSystem(audio.get());
}
BENCHMARK(SilentAudioFrame)->Arg(8)->Arg(64);

void OpenALFrameRendered(benchmark::State& state) {
    Engine engine;
    std::string error;
    auto backend = OpenALBackend::OpenLoopback(44100, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    OpenALBackend* device = backend.get();
    AudioSystem audio(std::move(backend));
    engine.AddSystem(&audio);
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        audio.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(device->Render(735));
    }
    engine.RemoveSystem(&audio);
}
BENCHMARK(OpenALFrameRendered)->Arg(8)->Arg(64);

void MakeEverySound(benchmark::State& state) {
    for (auto _ : state)
        for (auto path : content::sounds::kAll) benchmark::DoNotOptimize(content::sounds::MakeSound(path));
}
BENCHMARK(MakeEverySound)->Unit(benchmark::kMillisecond);

void MakeOneSound(benchmark::State& state) {
    const auto path = content::sounds::kAll[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(path));
    for (auto _ : state) benchmark::DoNotOptimize(content::sounds::MakeSound(path));
}
BENCHMARK(MakeOneSound)->DenseRange(0, int(content::sounds::kAll.size()) - 1)->Unit(benchmark::kMillisecond);

// The first menu's cost: the template with its five clips synthesised, and the copy.
void SoundManagerFirstStart(benchmark::State& state) {
    content::RegisterAll();
    for (auto _ : state) {
        Resources::ClearCache();
        Engine engine;
        benchmark::DoNotOptimize(content::sounds::CreateSoundManagerIfMissing());
    }
}
BENCHMARK(SoundManagerFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
