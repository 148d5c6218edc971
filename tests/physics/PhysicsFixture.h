#pragma once
// What the physics tests share: an engine with a physics world stepped one fixed step per frame,
// the game's layers, balls, and a behaviour that writes down every event it receives.
#include "content/CourtLayout.h"
#include "content/physics/HoopColliders.h"
#include "content/physics/PhysicsLayers.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace hf::test {

class EventLog : public BehaviourOf<EventLog> {
public:
    std::vector<std::string> lines;        // "enter:pota", "exit:BasketTarget", "hit:Floor", "left:Floor"
    std::vector<float> heightsAboveOther;  // per line: own height minus the other object's
    std::vector<Vec3> impactVelocities;    // relative velocity of each OnCollisionEnter
    void OnCollisionEnter(const Collision& c) override {
        Note("hit:", *c.gameObject);
        impactVelocities.push_back(c.relativeVelocity);
    }
    void OnCollisionExit(const Collision& c) override { Note("left:", *c.gameObject); }
    void OnTriggerEnter(Collider& other) override { Note("enter:", *other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("exit:", *other.gameObject()); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    float HeightAt(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return heightsAboveOther[i];
        return 0;
    }

private:
    void Note(const char* what, const GameObject& other) {
        lines.push_back(what + other.Name());
        heightsAboveOther.push_back(transform().position().y - other.transform().position().y);
    }
};

class PhysicsFixture {
public:
    PhysicsFixture() { content::DeclarePhysicsLayers(); }
    void Steps(int n) { fx.Frames(n, 0.02); }  // one fixed step per frame
    void Frame(double seconds) { fx.Frames(1, seconds); }
    PhysicsWorld& physics() { return world; }

    // A game ball at `at`, dynamic unless said otherwise, with an EventLog.
    GameObject* Ball(Vec3 at, bool dynamic = true, std::string_view layer = content::kBallLayer) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetPosition(at);
        content::AddBallBody(*ball, Layers::NameToLayer(layer));
        ball->AddComponent<EventLog>();
        if (dynamic) ball->GetComponent<Rigidbody>()->SetKinematic(false);
        return ball;
    }
    GameObject* Court() {
        GameObject* arena = GameObject::Create("Arena");
        content::AddArenaColliders(*arena);
        return arena;
    }
    GameObject* Hoop() {
        GameObject* hoop = GameObject::Create("Hoop");
        content::AddHoopColliders(*hoop);
        return hoop;
    }

private:
    EngineFixture fx;
    PhysicsWorld world{fx.engine()};
};

inline Rigidbody& Body(GameObject* o) { return *o->GetComponent<Rigidbody>(); }
inline EventLog& Events(GameObject* o) { return *o->GetComponent<EventLog>(); }

}  // namespace hf::test
