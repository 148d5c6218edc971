// Destroying inside an event handed out by the frame loop: nothing dangles, nothing more reaches it.
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hf
