// The rule book of a throw, on the real match controller: points with every multiplier, streaks and
// fire, the level bar, the bonuses, and the ball lost in Arcade.
#include "match/MatchFixture.h"
#include "state/Security.h"
#include "platform/core/Time.h"
#include "state/Setting.h"
#include "platform/ui/NumberFormat.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// One call of ShootEnd, its fields in the order of that method's first three arguments. In these
// tables sec is 2 or 3 for a basket and -1 for a miss; pano marks the bank shots, the ones that
// can collect a lit bonus.
struct Shot {
    int sec;
    bool clean, pano;
};

// A row sets the state of the match, then plays its shots in turn against it, so fire, level bar
// and bonus carry over from one shot to the next.
struct ScoreCase {
    const char* what;
    GameModes mode;
    int difficulty;
    int level;  // energy level before the shots
    float bar;  // level bar before the shots
    int fireMode;
    GameBonus bonus;  // lit before the shots
    std::vector<Shot> shots;
    // Running totals, not the points of the single shot, and one for each entry of shots, since
    // the loop reads both with the same index. Three clean baskets give {4, 8, 20}: 4, 4 and then
    // 12 points.
    std::vector<int> scoreAfterEach;
    // GoogleTest finds PrintTo by argument lookup and prints a failing row by its description
    // instead of its raw bytes.
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.what; }
};

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTable, PointsOfEachShot) {
    const ScoreCase c = GetParam();
    MatchFixture m(c.mode, 1, c.difficulty);
    m.StartPlay();
    GameScript& g = m.game();
    // Level, bar, fire and bonus are static state, set only once play has started, so the shots
    // begin from the row's values whatever the start of a match left there.
    Security::setLevel(c.level);
    Setting::levelCounter = c.bar;
    g.FireMode(c.fireMode, true);
    Setting::currentBonus = c.bonus;
    for (std::size_t i = 0; i < c.shots.size(); ++i) {
        g.ShootEnd(c.shots[i].sec, c.shots[i].clean, c.shots[i].pano);
        // The score is checked after every shot, because a total at the end could hide two errors
        // that cancel out, such as a bonus spent one shot late.
        EXPECT_EQ(Security::getScore(), c.scoreAfterEach[i]) << c.what << ", shot " << i + 1;
    }
    // The label counts up to the score over several frames, so it is compared only after the count
    // has had time to finish. The format pads to five digits: a score of 72 reads 00072.
    m.Seconds(1.2f);
    EXPECT_EQ(g.scoreLabel->text(), FormatNumber("{0:00000}", Security::getScore())) << "the count-up ends on the total";
}

// A rim basket of 2 at level 1 is worth 2 and a clean one 4. The multipliers combine: the bank
// shot with x4 gives 3 x 4 x 3 (level) x 2 (fire) = 72, and x2 at level 2 gives 2 x 2 x 2 = 8. The
// row with the bar at 52 stands at 52 / 56, about 0.93 of level 4's capacity. After a miss the
// next basket is worth 2, where fire would have made it 4.
INSTANTIATE_TEST_SUITE_P(
    Match, ScoreTable,
    ::testing::Values(
        ScoreCase{"clean basket at difficulty 0, level 1", GameModes::Arcade, 0, 1, 0, 0, GameBonus::None, {{2, true, false}}, {4}},
        ScoreCase{"three clean: the third lights fire mode 2 first",
                  GameModes::Arcade,
                  0,
                  1,
                  0,
                  0,
                  GameBonus::None,
                  {{2, true, false}, {2, true, false}, {2, true, false}},
                  {4, 8, 20}},
        ScoreCase{"bank shot collecting x4, difficulty 1, level 3, fire 1",
                  GameModes::TimeAttack,
                  1,
                  3,
                  0,
                  1,
                  GameBonus::FactoryX4,
                  {{3, false, true}},
                  {72}},
        ScoreCase{"clean in fire 2 at level 4 with the bar over nine tenths",
                  GameModes::Arcade,
                  0,
                  4,
                  52,
                  2,
                  GameBonus::None,
                  {{2, true, false}},
                  {80}},
        ScoreCase{"not clean while on fire: base x 2 x level", GameModes::Arcade, 0, 2, 0, 2, GameBonus::None, {{2, false, false}}, {8}},
        ScoreCase{
            "a bank shot with nothing lit is an ordinary basket", GameModes::Arcade, 0, 1, 0, 0, GameBonus::None, {{2, false, true}}, {2}},
        ScoreCase{"a miss scores nothing and puts the fire out",
                  GameModes::TimeAttack,
                  0,
                  1,
                  0,
                  1,
                  GameBonus::None,
                  {{-1, false, false}, {2, false, false}},
                  {0, 2}},
        ScoreCase{"a bank shot collecting x2 at level 2", GameModes::Arcade, 0, 2, 0, 0, GameBonus::FactoryX2, {{2, false, true}}, {8}},
        ScoreCase{"x6 is spent by the first bank shot",
                  GameModes::Arcade,
                  0,
                  1,
                  0,
                  0,
                  GameBonus::FactoryX6,
                  {{2, false, true}, {2, false, true}},
                  {12, 14}},
        ScoreCase{"a lit bonus needs the board: a clean basket leaves it lit",
                  GameModes::Arcade,
                  0,
                  1,
                  0,
                  0,
                  GameBonus::FactoryX4,
                  {{2, true, false}, {2, false, true}},
                  {4, 12}}),
    [](const auto& param) { return std::to_string(param.index); });

// With ball 0 it takes three baskets in a row to light fire. The check between the two shots shows
// that the first basket alone is not enough.
TEST(Scoring, BallEighteenLightsFireAfterTwo) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Setting::currentBall = 18;
    m.game().ShootEnd(2, false, false);
    EXPECT_EQ(Setting::fireMode, 0);
    m.game().ShootEnd(2, false, false);
    EXPECT_EQ(Setting::fireMode, 1);
    EXPECT_FLOAT_EQ(m.game().shootTime, 2.0f);
    // The chosen ball is static and outlives the fixture, so it is put back for the tests that run
    // after this one in the same process.
    Setting::currentBall = 0;
}

TEST(Scoring, ArcadeLosesABallOnAMissAndEndsWithTheLast) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    // Arcade starts with five balls: four misses leave one and the game still running, and the
    // fifth miss ends it. Stopping at four pins the end to the last ball and not to an earlier
    // one.
    for (int i = 0; i < 4; ++i) m.game().ShootEnd(-1, false, false);
    EXPECT_EQ(Security::getBall(), 1);
    EXPECT_FALSE(Setting::gameEnded);
    m.game().ShootEnd(-1, false, false);
    EXPECT_TRUE(Setting::gameEnded);
    EXPECT_EQ(m.game().singleLabel->text(), "00");
}

TEST(Scoring, TimeAttackMissCostsNoBall) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    // Time Attack is not played for balls, so the test stores a count of its own to see that the
    // miss leaves it untouched.
    Security::setBall(3);
    m.game().ShootEnd(-1, false, false);
    EXPECT_EQ(Security::getBall(), 3);
}

TEST(Scoring, ExtraBallInArcade) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Setting::currentBonus = GameBonus::ExtraBall;
    // The third argument makes this a bank shot, which collects the lit bonus: the five balls of
    // the start become six, and the label follows with two digits.
    m.game().ShootEnd(2, false, true);
    EXPECT_EQ(Security::getBall(), 6);
    EXPECT_EQ(m.game().singleLabel->text(), "06");
}

TEST(Scoring, ExtraTimeAndExtraBallBonuses) {
    MatchFixture ta(GameModes::TimeAttack);
    ta.StartPlay();
    // Read just before the shot, with no frame run in between, so the clock cannot tick and the
    // difference is exactly the five seconds of the bonus. Collecting it also clears the lit bonus
    // and counts it once.
    const float before = Security::getTimer();
    Setting::currentBonus = GameBonus::ExtraTime;
    ta.game().ShootEnd(2, false, true);
    EXPECT_FLOAT_EQ(Security::getTimer(), before + 5);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None);
    EXPECT_EQ(ta.game().statTotalBonus, 1);
}

// The money ball is the ball of the fifth throw of a rack: the doubling follows the reporting ball's
// own throw, not how many balls have been launched when it lands.
TEST(Scoring, MoneyBallDoublesByItsOwnThrow) {
    MatchFixture m(GameModes::AllStars);
    m.StartPlay();
    GameScript& g = m.game();
    g.statTotalShoot = 6;  // the sixth ball is already launched when the fifth lands
    // The last argument is the number of the ball's own throw. Throw 5 doubles the 2 points to 4;
    // judged by the six balls launched it would stay at 2, so this check tells the two rules
    // apart.
    g.ShootEnd(2, false, false, 5);
    EXPECT_EQ(Security::getScore(), 4);
    g.statTotalShoot = 10;  // the tenth launched while the sixth lands
    g.ShootEnd(2, false, false, 6);
    // 4 + 2 = 6. A doubling taken from the ten balls launched would have made it 8.
    EXPECT_EQ(Security::getScore(), 6) << "the sixth ball is no money ball";
}

// One step of the bar from a given level: either a clean basket, which adds 2 with ball 0, or a
// single call of the drain. A level holds 14 times its number, so 14, 28, 42 and 56.
struct LevelCase {
    const char* what;
    int level;
    float bar;
    bool cleanBasket;  // else a drain step
    int levelAfter;
    float barAfter;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.what; }
};

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, RiseAndFall) {
    const LevelCase c = GetParam();
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    // Stops the controller's own repeating calls, so the bar moves only by the one step under
    // test.
    m.game().CancelInvoke();  // no drain of its own during the test
    Security::setLevel(c.level);
    Setting::levelCounter = c.bar;
    if (c.cleanBasket)
        m.game().ShootEnd(2, true, false);
    else
        m.game().LevelTimer();
    EXPECT_EQ(Security::getLevel(), c.levelAfter) << c.what;
    EXPECT_NEAR(Setting::levelCounter, c.barAfter, 1e-4) << c.what;
    // The bar on screen shows the filled share of the new level's capacity, not of the old one:
    // 1.5 at level 2 is 1.5 / 28, about 0.05, and 28 at level 2 is a full 1.
    EXPECT_NEAR(m.game().levelBar->value(), std::min(1.0f, c.barAfter / (14.0f * c.levelAfter)), 1e-4);
}

// In the first row 13.5 + 2 = 15.5 passes the 14 of level 1, and the 1.5 left over starts level 2.
// At level 4 there is no further level, so 55.5 + 2 stops at 56. Falling works the other way: an
// empty bar at level 3 becomes a full level 2, 14 x 2 = 28, while level 1 has nothing below it.
INSTANTIATE_TEST_SUITE_P(Match, LevelTable,
                         ::testing::Values(LevelCase{"a clean basket tops up a nearly full bar: level 2 with the rest", 1, 13.5f, true, 2,
                                                     1.5f},
                                           LevelCase{"level 4 is clamped to its capacity", 4, 55.5f, true, 4, 56},
                                           LevelCase{"an empty bar at level 1 stays", 1, 0, false, 1, 0},
                                           LevelCase{"an empty bar at level 3 drops to 2, full", 3, 0, false, 2, 28},
                                           LevelCase{"the drain takes 0.2 a second", 2, 10, false, 2, 9.8f}),
                         [](const auto& param) { return std::to_string(param.index); });

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// A bonus lights up on the board between one and five seconds into a game and goes out five seconds
// later; the next lights five to twenty-five seconds after that. All on game time: a pause holds it.
TEST(Bonus, LightsGoesOutAndWaitsOnGameTime) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    // A negative time means not lit yet; it ends the search loop at the first lit frame and lets
    // the assertion below tell a real time from none.
    float litAt = -1;
    // Steps frame by frame, at 60 a second, to catch the moment of lighting to within one frame.
    // Six seconds leave one second of slack over the latest lighting.
    for (int i = 0; i < 6 * 60 && litAt < 0; ++i) {
        m.Frames(1);
        if (Setting::currentBonus != GameBonus::None) litAt = Time::time();
    }
    ASSERT_GT(litAt, 0) << "lit within five seconds";
    const GameBonus lit = Setting::currentBonus;
    EXPECT_NE(lit, GameBonus::ExtraBall) << "Time Attack lights extra time, not an extra ball";
    m.game().Pause(true);
    // Twenty seconds are far more than the five a bonus stays lit, so it could only survive them
    // if the pause stops its countdown.
    m.Seconds(20);
    EXPECT_EQ(Setting::currentBonus, lit) << "paused, it stays lit";
    m.game().Pause(false);
    m.Seconds(4.8f);
    EXPECT_EQ(Setting::currentBonus, lit);
    // 4.8 and then 0.4 seconds bracket the five-second mark, at 4.8 and 5.2 seconds of running
    // time; the paused time does not count.
    m.Seconds(0.4f);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None) << "out five seconds after it lit";
    // This reaches about ten seconds of running time after the lighting: five lit and the shortest
    // dark gap of five.
    m.Seconds(4.8f);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None) << "the next waits at least five seconds";
}

// After a collected bonus the next lights six to ten seconds later, drawn anew each time: over a
// dozen matches the delays stay within those bounds and spread across them.
TEST(Bonus, TheNextAfterACollectedOneLightsSixToTenSecondsLater) {
    float shortest = 1e9f, longest = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Each seed gives the match its own random draws, yet the same ones on every run, so the
        // spread is tested without a chance failure.
        MatchFixture m(GameModes::TimeAttack, seed);
        m.StartPlay();
        Setting::currentBonus = GameBonus::ExtraTime;
        m.game().ShootEnd(2, false, true);  // a bank shot collects it
        ASSERT_EQ(Setting::currentBonus, GameBonus::None);
        const double collectedAt = Time::timePrecise();
        double litAt = -1;
        for (int i = 0; i < 11 * 60 && litAt < 0; ++i) {
            m.Frames(1);
            if (Setting::currentBonus != GameBonus::None) litAt = Time::timePrecise();
        }
        ASSERT_GT(litAt, 0) << "seed " << seed << ": nothing lit within ten seconds";
        const auto delay = static_cast<float>(litAt - collectedAt);
        // The lower bound gives way by one frame, since the lighting is only seen on whole frames.
        // The upper bound is kept by the loop, which gives up after eleven seconds.
        EXPECT_GE(delay, 6 - 1 / 60.0f) << "seed " << seed;
        shortest = std::min(shortest, delay), longest = std::max(longest, delay);
    }
    // The two limits lie inside the range of six to ten seconds, so a fixed delay cannot meet
    // both: it would be shortest and longest at once.
    EXPECT_LT(shortest, 7.5f);
    EXPECT_GT(longest, 8.5f);
}

TEST(Bonus, NoneInAllStars) {
    MatchFixture m(GameModes::AllStars);
    m.StartPlay();
    // Well past the five seconds within which another mode would have lit its first bonus.
    m.Seconds(30);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None);
    EXPECT_FALSE(m.game().bonusMode);
}

// The time between balls shrinks with the fire: 2.5 seconds without, 2 in mode 1 and 1.5 in mode
// 2. Mode 2 is entered straight from mode 1, and the miss must restore the full 2.5, not the
// previous step.
TEST(FireModes, StartsAndEnds) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    GameScript& g = m.game();
    g.FireMode(1, false);
    EXPECT_EQ(Setting::fireMode, 1);
    EXPECT_FLOAT_EQ(g.shootTime, 2.0f);
    g.FireMode(2, false);
    EXPECT_FLOAT_EQ(g.shootTime, 1.5f);
    g.ShootEnd(-1, false, false);
    EXPECT_EQ(Setting::fireMode, 0) << "a miss puts it out";
    EXPECT_FLOAT_EQ(g.shootTime, 2.5f);
}

}  // namespace
}  // namespace hf::test
