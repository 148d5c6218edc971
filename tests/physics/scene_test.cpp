// Whole scenes: the same throws stepped twice give the same bits, and the demo scene plays through
// the real executable.
#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstring>

namespace hf {
namespace {

using test::Body;
using test::Events;

// Ten throws at the hoop from spots around it, with spin, stepped for four seconds; every pose of
// every step goes into one hash.
std::uint64_t PlayThrows() {
    test::PhysicsFixture p;
    p.Court();
    p.Hoop();
    std::vector<GameObject*> balls;
    for (int i = 0; i < 10; ++i) {
        const float angle = 2.2f + 0.2f * static_cast<float>(i);
        const Vec3 from{4.0f * std::sin(angle), 2.7f, 4.0f * std::cos(angle)};
        GameObject* ball = p.Ball(from);
        const Vec3 toRim = court::kRimCentre - from;
        Body(ball).AddForce(Vec3(toRim.x, 0, toRim.z) * 0.95f + Vec3(0, 5.6f + 0.05f * static_cast<float>(i), 0),
                            ForceMode::VelocityChange);
        Body(ball).SetAngularVelocity({-50, 0, -20});
        balls.push_back(ball);
    }
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, std::size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (int step = 0; step < 200; ++step) {
        p.Steps(1);
        for (GameObject* b : balls) {
            const Vec3 pos = b->transform().position();
            const Quat rot = b->transform().rotation();
            mix(&pos, sizeof pos);
            mix(&rot, sizeof rot);
        }
    }
    return hash;
}

TEST(Scenes, TheSameThrowsGiveBitIdenticalTrajectories) { EXPECT_EQ(PlayThrows(), PlayThrows()); }

// The throw as the game makes it: a kinematic ball in the hand made dynamic and given a velocity
// change that would carry it through the aim point in T seconds, with the throw's spin.
TEST(Scenes, ThrowsByTheLaunchFormulaScoreCleanOrOffTheRim) {
    struct Case {
        float aimHeight;
        std::vector<std::string> touchedBeforeLeaving;
    };
    for (const Case& c : {Case{3.1f, {}}, Case{3.3f, {"hit:pota"}}}) {
        test::PhysicsFixture p;
        p.Court();
        p.Hoop();
        const Vec3 from{0, 2.68f, -4.2f}, aim{0, c.aimHeight, 0};
        const float T = 1.0f, g = Physics::gravity().y;
        GameObject* ball = p.Ball(from, /*dynamic=*/false);
        Body(ball).SetConstraints(kFreezeRotation);
        p.Steps(2);
        Body(ball).SetKinematic(false);
        Body(ball).AddForce({(aim.x - from.x) / T, (std::abs(aim.y - from.y) - g * T * T / 2) / T, (aim.z - from.z) / T},
                            ForceMode::VelocityChange);
        Body(ball).SetAngularVelocity({-50, 0, -20});
        Body(ball).SetConstraints(kConstraintsNone);
        p.Steps(100);
        const auto& lines = Events(ball).lines;
        const auto exit = std::find(lines.begin(), lines.end(), "exit:BasketTarget");
        ASSERT_NE(exit, lines.end()) << "aim " << c.aimHeight;
        EXPECT_GT(Events(ball).HeightAt("enter:BasketTarget"), 0);
        EXPECT_LT(Events(ball).HeightAt("exit:BasketTarget"), 0);
        std::vector<std::string> touched;
        for (auto it = lines.begin(); it != exit; ++it)
            if (it->rfind("hit:", 0) == 0) touched.push_back(*it);
        EXPECT_EQ(touched, c.touchedBeforeLeaving) << "aim " << c.aimHeight;
    }
}

TEST(Scenes, PhysicsDemoDropsBallsThroughTheHoopRepeatably) {
    auto run = [] {
        test::TempDir data;
        return test::RunGame({"--headless", "--data-dir", data.str(), "--scene", "PhysicsDemo", "--frames", "900", "--report", "-"});
    };
    const auto a = run();
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_TRUE(a.err.empty()) << a.err;
    const auto demo = a.Report()["physicsDemo"];
    EXPECT_GE(demo["balls"].get<int>(), 25);
    EXPECT_GE(demo["baskets"].get<int>(), 3);
    EXPECT_GE(demo["rimHits"].get<int>(), 3);
    EXPECT_GE(demo["boardHits"].get<int>(), 1);
    EXPECT_EQ(demo, run().Report()["physicsDemo"]);
}

}  // namespace
}  // namespace hf
