// Destroying inside an event handed out by the frame loop: nothing dangles, nothing more reaches it.
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hf {
namespace {

class Target : public BehaviourOf<Target> {
public:
    static inline int hits = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        Destroy(gameObject());
        if (c.gameObject) Destroy(c.gameObject.Get());
    }
};

// A stand-in physics system that reports one contact per step between two objects.
class ContactEveryStep final : public EngineSystem {
public:
    Ref<GameObject> a, b;
    int delivered = 0;
    void DispatchEvents() override {
        for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            GameObject* o = self.Get();
            if (!o || o->isDestroyed()) continue;
            Collision c;
            c.gameObject = other;
            for (auto* t : o->GetComponents<Target>())
                if (t->isLive()) {
                    t->OnCollisionEnter(c);
                    ++delivered;
                }
        }
    }
};

TEST(Events, DestroyInsideAnEventTakesEffectAtTheEndOfTheFrame) {
    test::EngineFixture fx;
    ContactEveryStep physics;
    fx.engine().AddSystem(&physics);
    physics.a = GameObject::Create("a");
    physics.b = GameObject::Create("b");
    physics.a->AddComponent<Target>();
    physics.b->AddComponent<Target>();
    Target::hits = 0;
    fx.Frames(1);  // starts them; no step yet
    fx.Frames(1);  // the first step: a is hit and destroys both
    EXPECT_EQ(Target::hits, 1) << "b is already being destroyed: no event reaches it";
    EXPECT_FALSE(physics.a);
    EXPECT_FALSE(physics.b);
    fx.Frames(10);
    EXPECT_EQ(physics.delivered, 1);
    fx.engine().RemoveSystem(&physics);
}


// Systems that each take part in a few phases, writing down what they are called for.
std::vector<std::string> systemCalls;
class InputLike final : public EngineSystem {
    void PollInput() override { systemCalls.push_back("input.poll"); }
};
class PhysicsLike final : public EngineSystem {
    void FixedStep(float) override { systemCalls.push_back("physics.step"); }
    void DispatchEvents() override { systemCalls.push_back("physics.events"); }
};
class Everything final : public EngineSystem {
    void PollInput() override { systemCalls.push_back("all.poll"); }
    void FixedStep(float) override { systemCalls.push_back("all.step"); }
    void DispatchEvents() override { systemCalls.push_back("all.events"); }
    void Render() override { systemCalls.push_back("all.render"); }
    void AfterFrame() override { systemCalls.push_back("all.after"); }
};

TEST(Systems, EachIsCalledInTheOrderAddedForThePhasesItTakesPartIn) {
    test::EngineFixture fx;
    InputLike input;
    PhysicsLike physics;
    Everything all;
    for (EngineSystem* s : std::initializer_list<EngineSystem*>{&input, &physics, &all}) fx.engine().AddSystem(s);
    // 1/60 s frames with 0.02 s steps: the second and third frames take one step each, and so on.
    const std::vector<std::string> withStep = {"input.poll",     "all.poll",   "physics.step", "all.step",
                                               "physics.events", "all.events", "all.render",   "all.after"};
    const std::vector<std::string> withoutStep = {"input.poll", "all.poll", "all.render", "all.after"};
    for (int frame = 1; frame <= 12; ++frame) {
        systemCalls.clear();
        fx.Frames(1);
        EXPECT_EQ(systemCalls, frame % 6 == 1 ? withoutStep : withStep) << "frame " << frame;
    }
    // Taken out, a system is called no more; the others carry on.
    fx.engine().RemoveSystem(&all);
    systemCalls.clear();
    fx.Frames(2);
    EXPECT_EQ(systemCalls, (std::vector<std::string>{"input.poll", "input.poll", "physics.step", "physics.events"}));
    fx.engine().RemoveSystem(&input);
    fx.engine().RemoveSystem(&physics);
}

}  // namespace
}  // namespace hf
