/*
 * Drops balls over a hoop and counts what they do. BuildPhysicsDemo sets up the scene and a
 * BallDropper, which creates balls on a repeating timer; the DemoBall on each one turns its
 * trigger and collision events into counts. The counts live in the file-level tally, which the
 * report writer reads, so they outlast the balls, which are destroyed after four seconds.
 */
#include "content/physics/PhysicsDemo.h"

#include "content/CourtLayout.h"
#include "content/physics/HoopColliders.h"
#include "content/physics/PhysicsLayers.h"
#include "platform/app/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <nlohmann/json.hpp>

namespace hf::content {
namespace {

struct DemoTally {
    int balls = 0;
    int baskets = 0;
    int rimHits = 0;
    int boardHits = 0;
};
DemoTally tally;
bool demoRan = false;

// One dropped ball: a basket is entering the basket volume from above and leaving it downward.
class DemoBall final : public BehaviourOf<DemoBall> {
public:
    void OnTriggerEnter(Collider& other) override {
        // The target object stands at the volume's centre, so this tells entry through the upper
        // half from entry lower down.
        if (other.gameObject()->Name() == "BasketTarget") enteredFromAbove_ = transform().position().y > other.transform().position().y;
    }
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject()->Name() != "BasketTarget") return;
        // Counts a ball that came in above the centre and left below it; one that bounces back out
        // of the top adds nothing. The flag is cleared either way, so the next entry is judged
        // afresh.
        if (enteredFromAbove_ && transform().position().y < other.transform().position().y) ++tally.baskets;
        enteredFromAbove_ = false;
    }
    void OnCollisionEnter(const Collision& c) override {
        const std::string& name = c.gameObject->Name();
        if (name == "pota")
            ++tally.rimHits;
        else if (name == "pano")
            ++tally.boardHits;
    }

private:
    bool enteredFromAbove_ = false;
};

class BallDropper final : public BehaviourOf<BallDropper> {
public:
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable().Add("DropBall", &BallDropper::DropBall);
        return table;
    }
    // The name has to match the entry in the table above. With a ball every 0.5 s and a life of 4
    // s, about eight exist at a time.
    void Start() override { InvokeRepeating("DropBall", 0.1f, 0.5f); }

    void DropBall() {
        // Spread over and around the ring: the centre falls clean, the edge rattles, the back hits
        // the board first.
        const Vec3 at = court::kRimCentre + Vec3(random_.Range(-0.2f, 0.2f), 1.2f, random_.Range(-0.2f, 0.3f));
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetPosition(at);
        AddBallBody(*ball, Layers::NameToLayer(kBallLayer));
        ball->AddComponent<DemoBall>();
        Rigidbody& body = *ball->GetComponent<Rigidbody>();
        // AddBallBody leaves the body kinematic, so it is released before it gets its starting
        // velocity.
        body.SetKinematic(false);
        body.AddForce(Vec3(random_.Range(-0.3f, 0.3f), -1.0f, random_.Range(-0.3f, 0.5f)), ForceMode::VelocityChange);
        Destroy(ball, 4.0f);
        ++tally.balls;
    }

private:
    Random random_{20251};  // the demo's own generator: the game's stays untouched
};

}  // namespace

void BuildPhysicsDemo() {
    tally = {};
    demoRan = true;
    AddArenaColliders(*GameObject::Create("Arena"));
    AddHoopColliders(*GameObject::Create("Hoop"));
    GameObject::Create("BallDropper")->AddComponent<BallDropper>();
}

void RegisterPhysicsDemoReport() {
    Application::AddReportWriter("physics-demo", [](nlohmann::json& report) {
        if (!demoRan) return;
        report["physicsDemo"] = {
            {"balls", tally.balls}, {"baskets", tally.baskets}, {"rimHits", tally.rimHits}, {"boardHits", tally.boardHits}};
    });
}

}  // namespace hf::content
