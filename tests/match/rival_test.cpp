// The rival shooter in a real match scene: its throwing cycle, its scoring and levels, the fire it
// fights the player for, and the bonus it takes from the board.
#include "match/MatchFixture.h"
#include "players/Obstacle.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// Puts the rival into the match by setting a global that must be in place before the fixture
// builds the game. That global outlives the object, so the destructor sets it back to None and a
// later test that builds a plain fixture gets no rival.
struct RivalMatch {
    explicit RivalMatch(GameModes mode = GameModes::Arcade, std::uint64_t seed = 1)
        : chosen((NextMatch::second = SecondParticipant::Rival, true)), match(mode, seed) {}
    ~RivalMatch() { NextMatch::second = SecondParticipant::None; }
    // Dereferences the game's obstacle without a check, so it may be called only while the scene
    // holds a rival. The cast is unchecked too.
    Obstacle& rival() { return static_cast<Obstacle&>(*match.game().obstacle.Get()); }
    // Must stay declared above match: members are initialized in declaration order, and the comma
    // expression that fills this one is what stores Rival. Below match, the fixture would be built
    // before the choice was made.
    bool chosen;
    MatchFixture match;
};

TEST(Rival, ThrowsEveryTwoToTwoAndAHalfSecondsFromNewSpots) {
    RivalMatch m(GameModes::TimeAttack, 5);
    ASSERT_NE(m.match.game().obstacle.Get(), nullptr);
    m.match.StartPlay();
    std::vector<float> throwsAt;
    std::vector<Vec3> spots;
    // Remembers the flag from the frame before, so that a throw is counted once, on the frame
    // where the flag turns from false to true, however long it stays set.
    bool wasFlicked = m.rival().isFlicked();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        m.match.Frames(1);
        const bool flicked = m.rival().isFlicked();
        if (flicked && !wasFlicked) {
            throwsAt.push_back(static_cast<float>(frame) / 60);
            spots.push_back(m.rival().rig().mainContainer->transform().position());
            const float d = m.rival().ballDistance;
            EXPECT_GE(d, 3);
            EXPECT_LE(d, 7);
        }
        wasFlicked = flicked;
    }
    // With gaps of at most 2.5 s, 20 s hold about eight throws; seven leaves room for the wait
    // before the first.
    ASSERT_GE(throwsAt.size(), 7u);
    for (std::size_t i = 1; i < throwsAt.size(); ++i) {
        const float gap = throwsAt[i] - throwsAt[i - 1];
        // Throws are seen only on whole frames, so both bounds give way by one and a half frames,
        // 0.025 s: a gap may measure from 1.975 s to 2.525 s.
        EXPECT_GE(gap, 2.0f - 1.5f / 60) << "throw " << i;
        EXPECT_LE(gap, 2.5f + 1.5f / 60) << "throw " << i;
        EXPECT_GT(glm::distance(spots[i], spots[i - 1]), 0.01f) << "each throw from a new spot";
    }
    EXPECT_GT(m.rival().score, 0) << "a rival throwing at the hoop for 20 s scores";
    EXPECT_EQ(Setting::currentMode, GameModes::TimeAttack);
}

TEST(Rival, StopsThrowingAndLeavesTheCourtWhenTheGameEnds) {
    RivalMatch m;
    m.match.StartPlay();
    m.match.Seconds(3);
    ASSERT_TRUE(m.rival().rig().mainContainer);
    m.match.game().GameOver();
    m.match.Seconds(5);  // the extra time offer, then the results
    EXPECT_FALSE(m.rival().rig().mainContainer) << "the results remove the rival's rig and figure";
    EXPECT_FALSE(m.rival().rig().player);
}

TEST(Rival, ThrowsAgainWhenAnEndedGameGoesOn) {
    RivalMatch m;
    m.match.StartPlay();
    m.match.Seconds(3);
    // The end of a game stops the rival's cycle; an extra ball or extra time lets the game go on.
    Setting::gameEnded = true;
    // Longer than the longest gap of 2.5 s, so a cycle still running would have come due at least
    // once.
    m.match.Seconds(4);
    ASSERT_FALSE(m.rival().IsInvoking()) << "the cycle stopped with the game";
    // The flicked flag may still be set from the last throw before the stop, so below a throw
    // counts only when the ball in the rig has another id.
    const ObjectId lastBall = m.rival().rig().ball.Id();
    Setting::gameEnded = false;
    bool thrown = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        m.match.Frames(1);
        thrown = thrown || (m.rival().isFlicked() && m.rival().rig().ball.Id() != lastBall);
    }
    EXPECT_TRUE(thrown) << "a new ball in the rival's hands, and thrown";
}

// Each case: the player's fire before, the rival's ball, its outcomes in a row, and the fire of both
// sides after.
struct FireCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Fire levels here are 0 for none, 1 for fire and 2 for super fire.
    int playerFire;
    // Written to the rival's currentBall; it decides how long a run must be, three baskets at ball
    // 0 but two at ball 18.
    int ball;
    bool clean;
    int baskets;
    int playerAfter;
    int rivalAfter;
};

class RivalFire : public ::testing::TestWithParam<FireCase> {};

TEST_P(RivalFire, SettlesWithThePlayer) {
    const FireCase c = GetParam();
    RivalMatch m;
    m.match.StartPlay();
    m.rival().currentBall = c.ball;
    m.match.game().FireMode(c.playerFire, false);
    for (int i = 0; i < c.baskets; ++i) m.rival().ShootEnd(2, c.clean, false);
    EXPECT_EQ(Setting::fireMode, c.playerAfter);
    EXPECT_EQ(m.rival().fireMode, c.rivalAfter);
}

// A clean run gives the rival 2 and puts out even the player's 2. A rim run gives 1 and puts out a
// player's 1, but against a player's 2 it gives nothing. In no case do both sides end up burning.
INSTANTIATE_TEST_SUITE_P(
    Streaks, RivalFire,
    ::testing::Values(FireCase{"CleanRunTakesSuperFire", 0, 0, true, 3, 0, 2},
                      FireCase{"CleanRunPutsOutPlayersSuperFire", 2, 0, true, 3, 0, 2}, FireCase{"RimRunCatchesFire", 0, 0, false, 3, 0, 1},
                      FireCase{"RimRunPutsOutPlayersFire", 1, 0, false, 3, 0, 1},
                      FireCase{"RimRunLeavesPlayersSuperFire", 2, 0, false, 3, 2, 0}, FireCase{"TwoAreNotARun", 0, 0, true, 2, 0, 0},
                      FireCase{"BallEighteenNeedsTwo", 0, 18, true, 2, 0, 2}, FireCase{"BallEighteenRimRun", 1, 18, false, 2, 0, 1}),
    [](const ::testing::TestParamInfo<FireCase>& p) { return std::string(p.param.name); });

TEST(Rival, AMissPutsItsFireOut) {
    RivalMatch m;
    m.match.StartPlay();
    for (int i = 0; i < 3; ++i) m.rival().ShootEnd(2, true, false);
    ASSERT_EQ(m.rival().fireMode, 2);
    // Negative points report a miss, which clears the run counters along with the fire.
    m.rival().ShootEnd(-1, false, false);
    EXPECT_EQ(m.rival().fireMode, 0);
    EXPECT_EQ(m.rival().basketCounter, 0);
    EXPECT_EQ(m.rival().fireCounter, 0);
}

TEST(Rival, PointsGrowWithFireAndLevel) {
    RivalMatch m;
    m.match.StartPlay();
    Obstacle& r = m.rival();
    r.ShootEnd(2, false, false);  // a rim basket at level 1, no fire
    EXPECT_EQ(r.score, 2);
    r.ShootEnd(2, true, false);  // clean: doubled
    EXPECT_EQ(r.score, 2 + 4);
    r.level = 3;
    r.fireMode = 1;
    // Two baskets have already counted; without clearing both counters, the next could complete a
    // run and change the fire level set by hand above.
    r.fireCounter = 0;
    r.basketCounter = 0;
    r.ShootEnd(2, true, false);  // clean on fire: x3, at level 3
    EXPECT_EQ(r.score, 6 + 2 * 3 * 3);
}

TEST(Rival, LevelsCarryTheExcessAndStopAtFour) {
    RivalMatch m;
    m.match.StartPlay();
    Obstacle& r = m.rival();
    GameScript& g = m.match.game();
    r.level = 1;
    // Level 1 is full at maxLevelBasket, so 1.5 over it must give level 2 with 1.5 already
    // counted. SetLevel2 is called with zeros so that only this excess is settled.
    r.levelCounter = g.maxLevelBasket + 1.5f;
    g.SetLevel2(0, 0);
    EXPECT_EQ(r.level, 2);
    EXPECT_FLOAT_EQ(r.levelCounter, 1.5f);
    r.level = 4;
    // At level 4 the ceiling is four times maxLevelBasket; the 3 above it are dropped, not
    // carried, as there is no level 5.
    r.levelCounter = g.maxLevelBasket * 4 + 3;
    g.SetLevel2(0, 0);
    EXPECT_EQ(r.level, 4);
    EXPECT_FLOAT_EQ(r.levelCounter, g.maxLevelBasket * 4);
    // Clean baskets at the top stay at the top.
    for (int i = 0; i < 3; ++i) r.ShootEnd(2, true, false);
    EXPECT_EQ(r.level, 4);
    EXPECT_LE(r.levelCounter, g.maxLevelBasket * 4);
}

TEST(Rival, TakingTheBonusLightsTheNextOneLater) {
    RivalMatch m;
    m.match.StartPlay();
    GameScript& g = m.match.game();
    g.CancelInvoke();  // only what the rival schedules from here on
    Setting::currentBonus = GameBonus::FactoryX4;
    // A basket off the board that is not clean, so the score of 8 comes from the bonus alone,
    // without the doubling for a clean one.
    m.rival().ShootEnd(2, false, true);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None) << "the rival took it";
    EXPECT_EQ(m.rival().score, 2 * 4) << "a rim bank shot of 2, times the bonus's 4";
    ASSERT_TRUE(g.IsInvoking("ShowBonus"));
    m.match.Seconds(5.9f);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None) << "not before 6 s";
    // Brings the total to 10.1 s, just past the end of the 6 to 10 s window in which the board may
    // light again.
    m.match.Seconds(4.2f);
    EXPECT_NE(Setting::currentBonus, GameBonus::None) << "by 10 s the board lights again";

    // A basket with nothing lit schedules nothing.
    g.CancelInvoke();
    Setting::currentBonus = GameBonus::None;
    m.rival().ShootEnd(2, true, true);
    EXPECT_FALSE(g.IsInvoking("ShowBonus"));
}

}  // namespace
}  // namespace hf::test
