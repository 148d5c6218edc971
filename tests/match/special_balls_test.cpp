// The special balls' rules, ball by ball round each threshold, for the player and for the rival
// shooter: 16 and 17 make every All-Stars basket a money ball, 18 lights fire after two baskets,
// and from 19 on the player's bar fills twice as fast, where the rival's doubles with ball 19 only.
#include "match/MatchFixture.h"
#include "players/Obstacle.h"
#include "state/SecondParticipant.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

struct BallCase {
    int ball;
    float cleanEnergy, rimEnergy;  // what one basket adds to the bar
    int streak;                    // baskets in a row that light fire
    bool moneyInAllStars;          // a first All-Stars throw counts double
    friend void PrintTo(const BallCase& c, std::ostream* os) { *os << "ball " << c.ball; }
};

std::string Named(const ::testing::TestParamInfo<BallCase>& p) { return "Ball" + std::to_string(p.param.ball); }

// How many rim baskets in a row it takes until `fire` reads above 0 (at most 5 tried).
template <class Shoot, class Fire> int BasketsToFire(Shoot shoot, Fire fire) {
    for (int n = 1; n <= 5; ++n) {
        shoot();
        if (fire() > 0) return n;
    }
    return 0;
}

class PlayerBall : public ::testing::TestWithParam<BallCase> {
protected:
    void TearDown() override { Setting::currentBall = 0; }
};

TEST_P(PlayerBall, EnergyFireAndMoney) {
    const BallCase c = GetParam();
    {
        MatchFixture m(GameModes::Arcade);
        m.StartPlay();
        m.game().CancelInvoke();  // no drain between the baskets
        Setting::currentBall = c.ball;
        m.game().ShootEnd(2, true, false);
        EXPECT_FLOAT_EQ(Setting::levelCounter, c.cleanEnergy) << "a clean basket";
        m.game().ShootEnd(2, false, false);
        EXPECT_FLOAT_EQ(Setting::levelCounter, c.cleanEnergy + c.rimEnergy) << "then a rim basket";
    }
    {
        MatchFixture m(GameModes::Arcade);
        m.StartPlay();
        Setting::currentBall = c.ball;
        EXPECT_EQ(BasketsToFire([&] { m.game().ShootEnd(2, false, false); }, [] { return Setting::fireMode; }), c.streak);
    }
    {
        MatchFixture m(GameModes::AllStars);
        m.StartPlay();
        Setting::currentBall = c.ball;
        m.game().ShootEnd(2, false, false, 1);
        EXPECT_EQ(Security::getScore(), c.moneyInAllStars ? 4 : 2) << "the first throw of a rack, a rim basket of 2";
    }
}

INSTANTIATE_TEST_SUITE_P(Match, PlayerBall,
                         ::testing::Values(BallCase{0, 2, 1, 3, false}, BallCase{15, 2, 1, 3, false}, BallCase{16, 2, 1, 3, true},
                                           BallCase{17, 2, 1, 3, true}, BallCase{18, 2, 1, 2, false}, BallCase{19, 4, 2, 3, false},
                                           BallCase{20, 4, 2, 3, false}, BallCase{21, 4, 2, 3, false}),
                         Named);

struct RivalMatch {
    explicit RivalMatch(int ball) : chosen((NextMatch::second = SecondParticipant::Rival, true)), match(GameModes::Arcade) {
        match.StartPlay();
        match.game().CancelInvoke();
        rival().CancelInvoke();
        rival().currentBall = ball;
    }
    ~RivalMatch() { NextMatch::second = SecondParticipant::None; }
    Obstacle& rival() { return static_cast<Obstacle&>(*match.game().obstacle.Get()); }
    bool chosen;
    MatchFixture match;
};

class RivalBall : public ::testing::TestWithParam<BallCase> {};

TEST_P(RivalBall, EnergyAndFire) {
    const BallCase c = GetParam();
    {
        RivalMatch m(c.ball);
        m.rival().ShootEnd(2, true, false);
        EXPECT_FLOAT_EQ(m.rival().levelCounter, c.cleanEnergy) << "a clean basket";
        m.rival().ShootEnd(2, false, false);
        EXPECT_FLOAT_EQ(m.rival().levelCounter, c.cleanEnergy + c.rimEnergy) << "then a rim basket";
        EXPECT_FLOAT_EQ(Setting::levelCounter, 0) << "the player's bar is the player's own";
    }
    RivalMatch m(c.ball);
    EXPECT_EQ(BasketsToFire([&] { m.rival().ShootEnd(2, false, false); }, [&] { return m.rival().fireMode; }), c.streak);
}

// The rival plays in Arcade and Time Attack only, so its money column is never read.
INSTANTIATE_TEST_SUITE_P(Players, RivalBall,
                         ::testing::Values(BallCase{0, 2, 1, 3, false}, BallCase{17, 2, 1, 3, false}, BallCase{18, 2, 1, 2, false},
                                           BallCase{19, 4, 2, 3, false}, BallCase{20, 2, 1, 3, false}, BallCase{21, 2, 1, 3, false}),
                         Named);

}  // namespace
}  // namespace hf::test
