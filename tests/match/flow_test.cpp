// The phases of a match, the camera's moves, and the end of a game in each mode.
#include "ball/CamFollow.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/anim/Animation.h"
#include "match/MatchFixture.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "state/Security.h"
#include "state/Setting.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

TEST(Flow, TheIntroEndsByATapOrAfterSixSeconds) {
    {
        MatchFixture m(GameModes::Arcade);
        EXPECT_TRUE(m.game().gameIntro);
        EXPECT_TRUE(m.game().introMessage->activeSelf());
        m.Seconds(5.5f);
        EXPECT_TRUE(m.game().gameIntro);
        m.Seconds(1.0f);
        EXPECT_FALSE(m.game().gameIntro) << "six seconds";
    }
    MatchFixture m(GameModes::Arcade);
    m.Tap();
    m.Frames(1);
    EXPECT_FALSE(m.game().gameIntro) << "a tap";
    EXPECT_FALSE(m.game().introMessage->activeSelf());
    EXPECT_TRUE(m.game().ball);
    EXPECT_EQ(m.game().singleLabel->text(), "05");
}

TEST(Flow, PauseFreezesTheClockAndResumes) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    m.Seconds(3.1f);
    const float clock = Security::getTimer();
    m.game().Pause(true);
    EXPECT_TRUE(Setting::gamePaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(m.game().gamePauseObj->activeSelf());
    m.Seconds(5);
    EXPECT_EQ(Security::getTimer(), clock);
    m.game().Pause(false);
    m.Seconds(2.05f);
    EXPECT_EQ(Security::getTimer(), clock - 2);
}

// The window losing the focus (as an input event, the way the window system and recordings give
// it) pauses a match in play, and only one in play; taking the focus back leaves the pause to the
// player, who may have walked away.
TEST(Flow, LosingTheWindowsFocusPausesAMatchInPlay) {
    MatchFixture m(GameModes::TimeAttack);
    m.Play(R"({"frame": 0, "focus": "lost"})");
    m.Frames(1);
    EXPECT_FALSE(Setting::gamePaused) << "the intro is no match to pause";
    m.Play(R"({"frame": 0, "focus": "gained"})");
    m.StartPlay();
    m.Seconds(2.1f);
    const float clock = Security::getTimer();
    m.Play(R"({"frame": 0, "focus": "lost"})");
    m.Frames(1);
    EXPECT_TRUE(Setting::gamePaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(m.game().gamePauseObj->activeSelf());
    m.Play(R"({"frame": 0, "focus": "gained"})");
    m.Seconds(2);
    EXPECT_TRUE(Setting::gamePaused) << "still paused when the player comes back";
    EXPECT_EQ(Security::getTimer(), clock);
    m.Play(R"({"frame": 0, "key": "Back"})");
    m.Frames(2);
    EXPECT_FALSE(Setting::gamePaused) << "the Back key resumes";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    m.game().GameOver();
    m.Play(R"({"frame": 0, "focus": "lost"})");
    m.Frames(1);
    EXPECT_FALSE(Setting::gamePaused) << "an ended game stays on its results";
}

// Play that begins while the window has no focus (the intro ran out behind another window) begins
// paused.
TEST(Flow, AnIntroThatRunsOutWhileThePlayerIsAwayStartsPaused) {
    MatchFixture m(GameModes::TimeAttack);
    m.Play(R"({"frame": 0, "focus": "lost"})");
    m.Seconds(6.5f);
    ASSERT_FALSE(m.game().gameIntro) << "the intro ends by itself after six seconds";
    EXPECT_TRUE(Setting::gamePaused);
    EXPECT_TRUE(m.game().gamePauseObj->activeSelf());
    m.Play(R"({"frame": 0, "focus": "gained"}
{"frame": 1, "key": "Back"})");
    m.Frames(2);
    EXPECT_FALSE(Setting::gamePaused) << "back at the window, the Back key resumes";
}

TEST(Flow, AnAdvertCardHoldsTheClockWithoutPausing) {
    MatchFixture m(GameModes::TimeAttack);
    ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
    ASSERT_NE(network, nullptr);
    network->LoadInterstitial();
    m.StartPlay();
    m.Seconds(2.1f);
    ASSERT_TRUE(network->IsInterstitialReady());
    const float clock = Security::getTimer();
    network->ShowInterstitial();
    m.Seconds(4.5f);
    EXPECT_EQ(Security::getTimer(), clock);
    EXPECT_FALSE(Setting::gamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(m.game().gamePauseObj->activeSelf());
    m.Seconds(0.6f);
    ASSERT_EQ(network->card(), nullptr);
    m.Seconds(2);
    EXPECT_EQ(Security::getTimer(), clock - 2) << "the clock runs on as if the card had not been";
}

TEST(Flow, TheCameraFollowsTheBallAndComesBackForTheNext) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    CamFollow* cam = Camera::main()->gameObject()->GetComponent<CamFollow>();
    ASSERT_NE(cam, nullptr);
    const Vec3 rest = Camera::main()->transform().position();
    m.SwipeUp(1 / 3.0f);
    m.Seconds(0.6f);
    EXPECT_TRUE(cam->followingBall());
    m.Seconds(1.0f);
    EXPECT_GT(glm::distance(Camera::main()->transform().position(), rest), 0.3f) << "it moved along";
    m.Seconds(1.5f);
    EXPECT_FALSE(cam->followingBall());
    EXPECT_EQ(Camera::main()->transform().localPosition(), cam->start->transform().localPosition())
        << "back on its rest point with the new ball";
}

TEST(Flow, TimeAttackEndsWhenTheClockRunsOut) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    m.Seconds(61.5f);
    EXPECT_TRUE(Setting::gameEnded);
    m.Seconds(4.5f);  // the extra time offer closes by itself first
    EXPECT_TRUE(m.game().isGameOver);
    EXPECT_TRUE(m.game().gameOverObj->activeSelf());
    EXPECT_EQ(m.game().endStatistic->text(),
              "Total Shots : [FFBB00]0[-]\nBaskets : [FFBB00]0[-]\nTotal Bonus : [FFBB00]0[-]\nSuccess Rate : [FFBB00]%0.0[-]");
}

// The tick that brings the clock to 0 ends the game: sixty ticks a second apart, not one more of
// play (a tick late is a second of play for free and a best score no other run can reach).
TEST(Flow, TimeAttackEndsOnTheTickTheClockReachesZero) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    const float start = Security::getTimer();
    double firstTick = -1, ended = -1;
    for (int i = 0; i < 70 * 60 && ended < 0; ++i) {
        m.Frames(1);
        if (firstTick < 0 && Security::getTimer() < start) firstTick = Time::timePrecise();
        if (Setting::gameEnded) ended = Time::timePrecise();
    }
    ASSERT_EQ(start, 60);
    ASSERT_GT(firstTick, 0);
    ASSERT_GT(ended, 0);
    EXPECT_NEAR(ended - firstTick, 59, 0.05) << "the 60th tick ends it";
}

// Once the clock has run out no new throw starts, however quickly the player swipes; a ball on its
// way still finishes, and the next tick after it ends the game.
TEST(Flow, NoNewThrowAfterTheClockHasRunOut) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    Security::setTimer(2);
    m.SwipeUp(1 / 3.0f);  // a throw on its way as the clock runs out
    for (int i = 0; i < 40 && !Setting::gameEnded; ++i) {
        m.Seconds(0.3f);
        if (m.game().ball && !m.game().isFlicked) m.SwipeUp(1 / 3.0f);  // a new ball: throw at once
    }
    EXPECT_TRUE(Setting::gameEnded);
    EXPECT_EQ(m.game().statTotalShoot, 1);
}

TEST(Flow, SuccessRate) {
    MatchFixture m(GameModes::Arcade);
    GameScript& g = m.game();
    g.statTotalShoot = 10, g.statTotalBasket = 4, g.statTotalClean = 2;
    EXPECT_NEAR(g.SuccessRate(), 30.0f, 1e-4f);
    g.statTotalShoot = 0, g.statTotalBasket = 0, g.statTotalClean = 0;
    EXPECT_EQ(g.SuccessRate(), 0.0f);
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// The last All-Stars ball counts: the game ends once the 25th ball has reported, so that the results
// and the best score include its points (doubled: it is a money ball).
TEST(Flow, TheLastAllStarsBallCountsBeforeTheResults) {
    MatchFixture m(GameModes::AllStars);
    m.StartPlay();
    GameScript& g = m.game();
    g.statTotalShoot = 24;
    g.ResetBall();  // the last ball of the last rack, in the hands
    m.Frames(2);
    m.SwipeUp(1 / 3.0f);
    m.Seconds(1.0f);  // launched, and the next placement has come: the rack is thrown
    EXPECT_EQ(g.statTotalShoot, 25);
    EXPECT_FALSE(Setting::gameEnded) << "the 25th ball is still on its way";
    const int before = Security::getScore();
    m.Seconds(4.0f);
    ASSERT_TRUE(Setting::gameEnded);
    ASSERT_EQ(g.throws().size(), 1u);
    EXPECT_EQ(g.throws().back().outcome, ThrowOutcome::Clean) << "a true swipe from five metres";
    EXPECT_EQ(Security::getScore(), before + 8) << "a clean money basket: 2 x 2, doubled";
    m.Seconds(1.0f);
    EXPECT_TRUE(g.isGameOver);
    EXPECT_EQ(g.endScore->text(), std::to_string(Security::getScore()));
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// The best score is stored only when beaten, and the panel marks a new best; "_Played" needs a
// score above 0.
TEST(Flow, NewBestScoreIsMarkedAndKeptOnlyWhenBeaten) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    GameScript& g = m.game();
    g.ShootEnd(2, true, false);  // 4 points
    g.GameOver();
    m.Seconds(4.5f);  // past the extra ball offer
    ASSERT_TRUE(g.isGameOver);
    EXPECT_EQ(g.endHscore->text(), "4");
    GameObject* mark = g.newBestScore->gameObject()->FindChild("Text");
    EXPECT_TRUE(mark && mark->activeInHierarchy()) << "a new best is marked";
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::HighScore(GameModes::Arcade), 0), 4);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Played(GameModes::Arcade), 0), 1);
}

TEST(Flow, AnEqualOrLowerScoreLeavesTheBestAlone) {
    MatchFixture m(GameModes::Arcade);
    UserPrefs::SetInt(PrefKey::HighScore(GameModes::Arcade), 4);
    m.StartPlay();
    GameScript& g = m.game();
    g.ShootEnd(2, true, false);  // 4 points: equal, not beaten
    g.GameOver();
    m.Seconds(4.5f);
    EXPECT_EQ(g.endHscore->text(), "4");
    GameObject* mark = g.newBestScore->gameObject()->FindChild("Text");
    EXPECT_FALSE(mark && mark->activeInHierarchy());
}

TEST(Flow, AScorelessGameIsNotMarkedPlayed) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    m.game().GameOver();
    m.Seconds(4.5f);
    EXPECT_TRUE(m.game().isGameOver);
    EXPECT_FALSE(UserPrefs::HasKey(PrefKey::Played(GameModes::TimeAttack)));
}

}  // namespace
}  // namespace hf::test
