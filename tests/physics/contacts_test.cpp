// Contacts and trigger volumes as the ball sees them: order, once-only, impact speed, tunnelling,
// and destruction inside a handler.
#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"
#include "platform/physics/ShapeColliders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hf {
namespace {

using test::Body;
using test::Events;

TEST(Triggers, ThroughTheRingEntersThenLeavesOnceBesideItNothing) {
    struct Case {
        float x;
        std::vector<std::string> expected;
    };
    // The ball drops from 1 m above the rim's centre, once in line with it and once 0.4 m to the
    // side. Comparing whole lists checks order and count together, so a repeated enter fails just
    // as a missing exit does.
    for (const Case& c : {Case{0.0f, {"enter:BasketTarget", "exit:BasketTarget"}}, Case{0.4f, {}}}) {
        test::PhysicsFixture p;
        p.Hoop();
        GameObject* ball = p.Ball(court::kRimCentre + Vec3(c.x, 1.0f, 0));
        p.Steps(100);
        std::vector<std::string> basket;
        for (const auto& l : Events(ball).lines)
            if (l.find("BasketTarget") != std::string::npos) basket.push_back(l);
        EXPECT_EQ(basket, c.expected) << "x = " << c.x;
        if (basket.size() == 2) {
            // What the ball judges a basket by: above the volume's object on entry, below it on exit.
            EXPECT_GT(Events(ball).HeightAt("enter:BasketTarget"), 0);
            EXPECT_LT(Events(ball).HeightAt("exit:BasketTarget"), 0);
        }
        EXPECT_LT(ball->transform().position().y, court::kTargetBottomY - court::kBallRadius) << "it fell on, x = " << c.x;
    }
}

TEST(Triggers, TheNetSlowsABallButNeverStopsIt) {
    auto speedBelowTheNet = [](bool withNet) {
        test::PhysicsFixture p;
        GameObject* hoop = p.Hoop();
        if (!withNet) Destroy(hoop->FindChild("Net"));
        GameObject* ball = p.Ball(court::kRimCentre + Vec3(0, 1.0f, 0));
        // Speed is read at the first step at or below 2.2 m, so both runs are compared after the
        // same fall; the cap of 100 steps ends the loop if the ball gets stuck.
        for (int i = 0; i < 100 && ball->transform().position().y > 2.2f; ++i) p.Steps(1);
        return -Body(ball).velocity().y;
    };
    const float free = speedBelowTheNet(false), netted = speedBelowTheNet(true);
    // The net must take more than 5% of the speed but less than 40%: if the free ball passes at 6
    // m/s, the netted one has to lie between 3.6 and 5.7.
    EXPECT_LT(netted, 0.95f * free);
    EXPECT_GT(netted, 0.6f * free);
}

// Straight at the outside of the rim's tube and at the face of the board, without gravity, fast.
TEST(Contacts, FastBallsNeverPassThroughTheRimOrTheBoard) {
    struct Target {
        const char* name;
        Vec3 start;
        Vec3 direction;
        float farthestAlong;  // the ball's centre never gets past this, measured along `direction`
    };
    const float r = court::kBallRadius;
    // Each limit is a distance from `start`. The first ball begins 2 m from the rim's centre, so
    // the tube's centre line lies kRimRadius short of that; the second begins 2 m before z = 0, so
    // the board's face lies kBoardFrontZ beyond it.
    const Target targets[] = {
        {"pota", court::kRimCentre + Vec3(2.0f, 0, 0), Vec3(-1, 0, 0), 2.0f - court::kRimRadius},
        {"pano", Vec3(0.5f, 3.4f, -2.0f), Vec3(0, 0, 1), 2.0f + court::kBoardFrontZ},
    };
    // At 0.02 s a step, a ball at 40 m/s moves 0.8 m between steps, so checking positions alone
    // could miss a thin tube or board.
    for (const Target& t : targets)
        for (const float speed : {5.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
            test::PhysicsFixture p;
            p.Hoop();
            GameObject* ball = p.Ball(t.start);
            Body(ball).SetUseGravity(false);
            Body(ball).AddForce(t.direction * speed, ForceMode::VelocityChange);
            float farthest = 0;
            for (int i = 0; i < 40; ++i) {
                p.Steps(1);
                farthest = std::max(farthest, glm::dot(ball->transform().position() - t.start, t.direction));
            }
            // The centre has to stop a radius before the surface; 2 cm are left for overlap at the
            // moment of contact.
            EXPECT_LT(farthest, t.farthestAlong - r + 0.02f) << t.name << " at " << speed << " m/s";
            EXPECT_EQ(Events(ball).Count(std::string("hit:") + t.name), 1) << t.name << " at " << speed << " m/s";
            EXPECT_LT(glm::dot(Body(ball).velocity(), t.direction), 0) << t.name << " at " << speed << " m/s: it bounced back";
        }
}

TEST(Contacts, RelativeVelocityIsTheSpeedOfImpact) {
    for (const float height : {1.0f, 3.0f, 6.0f}) {
        test::PhysicsFixture p;
        p.Court();
        GameObject* ball = p.Ball({0, height, 0});
        p.Steps(80);
        const auto& v = Events(ball).impactVelocities;
        ASSERT_FALSE(v.empty()) << height;
        // v = sqrt(2gh), where the centre falls until it is a radius above the floor: with a
        // radius of 0.1, a 3 m drop gives sqrt(2 * 9.81 * 2.9) = 7.54 m/s.
        const float expected = std::sqrt(2 * 9.81f * (height - court::kBallRadius));
        EXPECT_NEAR(glm::length(v.front()), expected, 0.04f * expected) << height;
        EXPECT_GT(v.front().y, 0) << "the floor comes up at the falling ball";
    }
}

// The ball's restitution off whatever is below it, from the height of its first rebound (h1/h0 = e²).
float FirstBounceRestitution(test::PhysicsFixture& p, GameObject* ball) {
    const float r = court::kBallRadius;
    const float dropHeight = ball->transform().position().y;
    float peak = 0;
    for (int i = 0; i < 150; ++i) {
        p.Steps(1);
        // One recorded impact means the ball is between its first and second landing, so neither
        // the drop nor later bounces count. Without any impact the peak stays 0, the root below is
        // of a negative number, and the NaN fails EXPECT_NEAR.
        if (Events(ball).impactVelocities.size() == 1) peak = std::max(peak, ball->transform().position().y);
    }
    // With a radius of 0.1, a drop from 2 m and a peak of 1.316 give sqrt(1.216 / 1.9) = 0.8.
    return std::sqrt((peak - r) / (dropHeight - r));
}

TEST(Contacts, FloorBounceKeepsTheDocumentedRestitutionAndTheBallFallsAsleep) {
    test::PhysicsFixture p;
    p.Court();
    GameObject* ball = p.Ball({0, 2.0f, 0});
    // Ball and floor are both 0.8 and combine by their average.
    EXPECT_NEAR(FirstBounceRestitution(p, ball), 0.8f, 0.04f);
    EXPECT_EQ(Events(ball).lines.front(), "hit:Floor");

    p.Steps(500);
    EXPECT_TRUE(Body(ball).IsSleeping());
    EXPECT_NEAR(ball->transform().position().y, court::kBallRadius, 0.01f);
    Body(ball).WakeUp();
    EXPECT_FALSE(Body(ball).IsSleeping());
}

TEST(Contacts, MaterialsCombineByTheStrongerRule) {
    using C = PhysicMaterialCombine;
    struct Case {
        float ball;
        C ballRule;
        float floor;
        C floorRule;
        float expected;
    };
    // One rule serves the pair, whichever side carries it: Maximum outranks Average (0.7, not 0.5)
    // and Multiply outranks Minimum (0.9 * 0.7 = 0.63, not 0.7). The tolerance of 0.04 is smaller
    // than these gaps, so the wrong rule fails.
    for (const Case& c : {Case{0.8f, C::Average, 0.4f, C::Average, 0.6f}, Case{0.8f, C::Maximum, 0.0f, C::Average, 0.8f},
                          Case{0.8f, C::Minimum, 0.4f, C::Average, 0.4f}, Case{0.9f, C::Multiply, 0.7f, C::Minimum, 0.63f},
                          Case{0.3f, C::Average, 0.7f, C::Maximum, 0.7f}}) {
        test::PhysicsFixture p;
        GameObject* floor = GameObject::Create("Slab");
        // A slab 1 m thick centred at -0.5 has its top at y = 0, the level FirstBounceRestitution
        // measures from.
        floor->transform().SetPosition({0, -0.5f, 0});
        auto* box = floor->AddComponent<BoxCollider>(Vec3(10, 1, 10));
        box->SetMaterial({.bounciness = c.floor, .bounceCombine = c.floorRule});
        GameObject* ball = p.Ball({0, 2.0f, 0});
        ball->GetComponent<SphereCollider>()->SetMaterial({.bounciness = c.ball, .bounceCombine = c.ballRule});
        EXPECT_NEAR(FirstBounceRestitution(p, ball), c.expected, 0.04f) << c.ball << " on " << c.floor;
    }
}

// A handler that destroys its own object and the one it hit.
class Wrecker : public BehaviourOf<Wrecker> {
public:
    // Shared by the handlers of both balls, so it counts their calls in total; static state
    // outlives a test, hence the reset before use.
    static inline int calls = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++calls;
        Destroy(gameObject());
        Destroy(c.gameObject.Get());
    }
};

TEST(Contacts, DestroyingInsideAHandlerDeliversNothingMoreToEitherObject) {
    test::PhysicsFixture p;
    Wrecker::calls = 0;
    GameObject* a = p.Ball({0, 0, 0});
    GameObject* b = p.Ball({0, 0.5f, 0});
    for (GameObject* o : {a, b}) {
        o->AddComponent<Wrecker>();
        Body(o).SetUseGravity(false);
    }
    // b rests 0.5 m above a. At 4 m/s the 0.3 s frame alone would carry a 1.2 m, so the two are
    // bound to meet.
    Body(a).AddForce({0, 4, 0}, ForceMode::VelocityChange);
    Ref<GameObject> refA = a, refB = b;
    p.Steps(1);
    // One long frame of many steps: the two stay until its end and must not meet again meanwhile.
    p.Frame(0.3);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB) << "b was destroyed by a's handler";
    // A contact between two Wreckers would otherwise call both handlers and give 2.
    EXPECT_EQ(Wrecker::calls, 1) << "b was already being destroyed: no handler of it may run";
}

}  // namespace
}  // namespace hf
