// The match camera from every spot a mode places the shooter on: the hoop in the upper middle of the
// picture, and the shooter's head clear of the ball's flight.
#include "match/MatchFixture.h"
#include "content/CourtLayout.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hf::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A spot of a mode: how a test moves the match onto it.
struct SpotCase {
    std::string name;
    GameModes mode;
    std::function<void(GameScript&)> place;
};

std::vector<SpotCase> Spots() {
    std::vector<SpotCase> spots;
    // The five racks of All-Stars: both corners, both wings, straight in front.
    for (int rack = 0; rack < 5; ++rack)
        spots.push_back({"All-Stars rack " + std::to_string(rack + 1), GameModes::AllStars, [rack](GameScript& g) {
                             g.statTotalShoot = rack * 5;
                             g.ResetBall();
                         }});
    // Random spots (Arcade, Time Attack and Tournament share them), drawn as after a throw.
    for (int i = 0; i < 16; ++i)
        spots.push_back({"random spot " + std::to_string(i), GameModes::Arcade, [i](GameScript& g) {
                             for (int k = 0; k <= i; ++k) {
                                 g.oldDistance = 0;
                                 g.ResetBall();
                             }
                         }});
    return spots;
}

Vec3 OnScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world, kWidth, kHeight); }

TEST(MatchCamera, TheHoopSitsInTheUpperMiddleFromEverySpot) {
    for (const SpotCase& spot : Spots()) {
        MatchFixture m(spot.mode);
        m.StartPlay();
        spot.place(m.game());
        m.Frames(1);
        const Vec3 rim = OnScreen(court::kRimCentre);
        EXPECT_GT(rim.z, 0) << spot.name << ": the hoop is in front of the camera";
        // Screen points count from the bottom-left corner.
        EXPECT_GT(rim.x, 0.4f * kWidth) << spot.name;
        EXPECT_LT(rim.x, 0.6f * kWidth) << spot.name;
        EXPECT_GT(rim.y, 0.55f * kHeight) << spot.name << ": the hoop is in the upper half";
        EXPECT_LT(rim.y, 0.8f * kHeight) << spot.name << ": with room above for the ball's arc";
    }
}

TEST(MatchCamera, TheShootersHeadLeavesTheBallsFlightInView) {
    for (const SpotCase& spot : Spots()) {
        MatchFixture m(spot.mode);
        m.StartPlay();
        spot.place(m.game());
        m.Frames(1);
        m.game().ShootForTest(1.0f, 0);
        GameObject* ball = m.game().ball.Get();
        GameObject* head = GameObject::Find("Base HumanHead");
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(head, nullptr);
        // The first half second of flight, while the ball rises from the hands toward the hoop.
        for (int frame = 0; frame < 30; ++frame) {
            m.Frames(1);
            const Camera& cam = *Camera::main();
            const Vec3 b = OnScreen(ball->transform().position());
            const Vec3 h = OnScreen(head->transform().position());
            // The head's and the ball's sizes on the screen, from a point at their radius sideways.
            const float headRadius = glm::length(Vec2(OnScreen(head->transform().position() + cam.transform().right() * 0.13f)) - Vec2(h));
            const float ballRadius = glm::length(
                Vec2(OnScreen(ball->transform().position() + cam.transform().right() * court::kBallRadius)) - Vec2(b));
            EXPECT_GT(b.x, 0) << spot.name << ", frame " << frame;
            EXPECT_LT(b.x, kWidth) << spot.name << ", frame " << frame;
            EXPECT_GT(b.y, 0) << spot.name << ", frame " << frame;
            EXPECT_LT(b.y, kHeight) << spot.name << ", frame " << frame;
            EXPECT_GT(glm::length(Vec2(b) - Vec2(h)), headRadius + ballRadius)
                << spot.name << ", frame " << frame << ": the head covers the ball";
        }
    }
}

}  // namespace
}  // namespace hf::test
