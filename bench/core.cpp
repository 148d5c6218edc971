// The engine core's costs: a frame with nothing in it, a frame of many behaviours, many pending
// delayed calls, and copying and destroying a hierarchy.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

namespace hf {
namespace {

class Spinner : public BehaviourOf<Spinner> {
public:
    float angle = 0;
    // One addition per call, so the frame times show mostly the cost of reaching each behaviour.
    void Update() override { angle += 1.5f; }
    void Noop() {}
    const OperationTable& Operations() const override {
        // Built on the first call and shared by all Spinners; it lists Noop under the name passed
        // to Invoke below.
        static const OperationTable t = OperationTable().Add("Noop", &Spinner::Noop);
        return t;
    }
};

void EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(EmptyFrame);

void FrameWith1000Behaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) GameObject::Create("o")->AddComponent<Spinner>();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(FrameWith1000Behaviours);

void FrameWith10000PendingCalls(benchmark::State& state) {
    Engine engine;
    auto* s = GameObject::Create("o")->AddComponent<Spinner>();
    // The first call is due after a million seconds, sixty million frames at 1/60 s, so the calls
    // stay pending while timed. Floats of this size are 0.0625 apart, so each call keeps its own
    // delay.
    for (int i = 0; i < 10000; ++i) s->Invoke("Noop", 1e6f + static_cast<float>(i));
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(FrameWith10000PendingCalls);

void InstantiateAndDestroy20Objects(benchmark::State& state) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* at = root;
    for (int i = 1; i < 20; ++i) {
        // Every fourth child goes back to the root and the others hang under the previous one:
        // 1-2-3, 4-5-6-7 and so on to 16-17-18-19, five chains under one root.
        GameObject* child = GameObject::Create("child" + std::to_string(i), i % 4 == 0 ? root : at);
        child->AddComponent<Spinner>();
        at = child;
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*root, {1, 2, 3}, QuatIdentity());
        Destroy(copy);
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(InstantiateAndDestroy20Objects);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
