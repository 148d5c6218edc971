// The match's side of a versus game: the driver's message line and the start after the intro.
#include "match/MatchFixture.h"
#include "state/Security.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

TEST(ServerMessage, AToastHidesAfterThreeSecondsAndTakesALaterMessageWithIt) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    GameScript& g = m.game();
    ASSERT_TRUE(g.multiMessage);
    GameObject* line = g.multiMessage->gameObject();
    g.ServerMessage("Your turn", true);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(g.multiMessage->text(), "Your turn");
    // The later message arrives at 2 s and the check comes at 3.1 s, when that message is only 1.1
    // s old. The line is hidden by the first toast's three seconds, which the later text does not
    // extend.
    m.Seconds(2);
    g.ServerMessage("Opponent on fire!", false);
    EXPECT_EQ(g.multiMessage->text(), "Opponent on fire!");
    m.Seconds(1.1f);
    EXPECT_FALSE(line->activeSelf()) << "the first toast's kill clears the later message too";
    g.ServerMessage("held", false);
    // Longer than a toast lasts, so a leftover kill would show here.
    m.Seconds(4);
    EXPECT_TRUE(line->activeSelf()) << "a message that is no toast stays";
    g.ServerMessage("", false);
    EXPECT_FALSE(line->activeSelf());
}

TEST(StartMultiGame, DoesNothingOnceTheIntroIsOver) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    // StartPlay has already ended the intro. No frame runs between these readings and the checks,
    // so the timer can be compared exactly.
    const int shots = m.game().statTotalShoot;
    const float timer = Security::getTimer();
    m.game().StartMultiGame();
    EXPECT_FALSE(m.game().gameIntro);
    EXPECT_EQ(m.game().statTotalShoot, shots);
    EXPECT_EQ(Security::getTimer(), timer) << "no second reset of the game";
}

}  // namespace
}  // namespace hf::test
