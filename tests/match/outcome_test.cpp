// Balls in the real scene's physics: a basket is reported once, clean when the ball touched
// nothing, a bank shot after the board; a ball lost below the court is a miss, reported once.
#include "ball/BallScript.h"
#include "match/MatchFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "state/Security.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// A copy of the ball template released at `at` with `velocity`, as if thrown.
BallScript& Release(MatchFixture& m, Vec3 at, Vec3 velocity) {
    GameObject* ball = Instantiate(*m.game().tmpBall, at, QuatIdentity());
    ball->SetActive(true);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetKinematic(false);
    body->SetConstraints(kConstraintsNone);
    body->SetVelocity(velocity);
    return *ball->GetComponent<BallScript>();
}

TEST(Outcome, DropThroughTheRingIsOneCleanBasket) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Release(m, {0, 4.0f, 0}, {0, 0, 0});
    m.Seconds(6);
    EXPECT_EQ(m.game().statTotalBasket, 1);
    EXPECT_EQ(m.game().statTotalClean, 1);
    EXPECT_EQ(Security::getBall(), 5) << "no miss after the basket, not even when the life time ends";
    EXPECT_EQ(Security::getScore(), 4);
}

TEST(Outcome, OffTheBoardIntoTheRingIsABankShot) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Release(m, {0, 3.55f, -0.05f}, {0, 0.5f, 2.5f});
    m.Seconds(6);
    EXPECT_EQ(m.game().statTotalBasket, 1);
    EXPECT_EQ(m.game().statTotalClean, 0) << "the board was touched";
    EXPECT_EQ(Security::getScore(), 2);
}

TEST(Outcome, BesideTheHoopIsOneMiss) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Release(m, {1.2f, 4.0f, -1.0f}, {0, 0, 0});
    m.Seconds(6);
    EXPECT_EQ(m.game().statTotalBasket, 0);
    EXPECT_EQ(Security::getBall(), 4) << "one ball lost, once";
}

TEST(Outcome, UpThroughTheRingIsNoBasket) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Release(m, {0, 2.6f, 0}, {0, 6.0f, -0.9f});  // up through the ring, down in front of it
    m.Seconds(6);
    EXPECT_EQ(m.game().statTotalBasket, 0);
    EXPECT_EQ(Security::getBall(), 4) << "a miss, once";
}

}  // namespace
}  // namespace hf::test
