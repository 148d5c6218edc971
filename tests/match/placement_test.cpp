// Where each ball is placed, by mode, and how the power curve hardens ball by ball.
#include "match/MatchFixture.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hf::test {
namespace {

// The spot's angle about the hoop (180 straight in front) and its distance.
std::pair<float, float> Spot(GameScript& g) {
    const Vec3 c = g.containerTarget->transform().position();
    const Vec3 p = g.mainContainer->transform().position() - c;
    // With x before z the angle is measured from +z: an offset of (0, -5) gives 180, and (-5, 0)
    // gives -90, which the next line turns into 270.
    float angle = std::atan2(p.x, p.z) * kRadToDeg;
    if (angle < 0) angle += 360;
    return {angle, std::hypot(p.x, p.z)};
}

TEST(Placement, RandomSpotsLieInFrontWithinTheirDistances) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    GameScript& g = m.game();
    for (int i = 0; i < 200; ++i) {
        g.oldDistance = 0;  // as after a throw
        g.ResetBall();
        const auto [angle, distance] = Spot(g);
        EXPECT_GE(angle, 90 - 1e-3f);
        EXPECT_LE(angle, 270 + 1e-3f);
        EXPECT_GE(distance, 3 - 1e-3f);
        // The wedge of 45 degrees to either side of straight in front allows up to 7; from 135
        // outwards and from 225 outwards the limit is 5.
        EXPECT_LE(distance, (angle > 135 && angle < 225) ? 7 + 1e-3f : 5 + 1e-3f) << angle;
        EXPECT_NEAR(distance, g.ballDistance, 1e-3f);
    }
}

TEST(Placement, AnUnthrownBallKeepsItsSpot) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    const Vec3 before = m.game().mainContainer->transform().position();
    // StartPlay has placed a ball already, and oldDistance is not zeroed here as it is in the test
    // above, so this second call must leave the spot alone.
    m.game().ResetBall();
    EXPECT_EQ(m.game().mainContainer->transform().position(), before);
}

TEST(Placement, AllStarsRacks) {
    MatchFixture m(GameModes::AllStars);
    m.StartPlay();
    GameScript& g = m.game();
    const float racks[] = {270, 225, 180, 135, 90};
    for (int thrown = 0; thrown < 25; ++thrown) {
        g.statTotalShoot = thrown;
        g.ResetBall();
        const auto [angle, distance] = Spot(g);
        // Integer division gives five balls to each rack: throws 0 to 4 stand at 270, 5 to 9 at
        // 225, and 20 to 24 at 90.
        EXPECT_NEAR(angle, racks[thrown / 5], 0.01f) << thrown;
        EXPECT_NEAR(distance, 5, 1e-3f);
    }
    EXPECT_EQ(g.multiLabel->text(), "01 / [33FF00]00[-]");
}

TEST(Placement, TheCurveHardensBallByBall) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    GameScript& g = m.game();
    EXPECT_NEAR(g.difficultySpeed, 2.2f, 1e-5f) << "the first ball already adds 0.2";
    // StartPlay placed ball 1, so k[n] belongs to ball n + 1 and the loop starts at 2. Adding 0.2
    // a ball gives 2 + 0.2 x 40 = 10 at ball 40, after which the value jumps to -10 and climbs
    // towards -0.5.
    std::vector<float> k{g.difficultySpeed};
    for (int ball = 2; ball <= 100; ++ball) {
        g.ResetBall();
        k.push_back(g.difficultySpeed);
    }
    EXPECT_NEAR(k[39], 10.0f, 0.01f) << "ball 40";
    EXPECT_FLOAT_EQ(k[40], -10.0f) << "ball 41";
    EXPECT_FLOAT_EQ(k[88], -0.5f) << "held from ball 89";
    EXPECT_FLOAT_EQ(k[99], -0.5f);
    EXPECT_LT(k[87], -0.5f);
}

}  // namespace
}  // namespace hf::test
