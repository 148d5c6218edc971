// The offer to play on after a game over, on the real match scene: in which modes it comes and what
// it says, that it closes by itself, what a completed or failed rewarded advert does, that it comes
// once, and that a reward arriving after it closed changes nothing.
#include "content/menus/Dialogs.h"
#include "match/MatchFixture.h"
#include "menus/AlertBox.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

GameObject* Part(GameScript& g, const char* path) { return g.extraObj->FindChild(path); }
// Asks for activity in the hierarchy, so a part also counts as hidden when one of its parents is
// switched off.
bool Shown(GameScript& g, const char* path) { return Part(g, path)->activeInHierarchy(); }
std::string Title(GameScript& g) { return Part(g, "window/title")->GetComponent<Label>()->text(); }
std::string TimeLabel(GameScript& g) { return Part(g, "window/time-label")->GetComponent<Label>()->text(); }

// A match in play with the game's dialogs and its advert service up and loaded.
struct Offer {
    // The member m builds the match before this body runs, so the scene is already loaded when the
    // services are created. The fill setting is chosen before the wait at the end, which gives the
    // advert 132 frames to load or fail.
    explicit Offer(GameModes mode, ads::Fill fill = ads::Fill::Fill) : m(mode) {
        content::menus::CreateServicesIfMissing();
        ads::CurrentDemoNetwork()->settings().fill = fill;
        // A Tournament match is started by the button of its message, where the other modes need
        // the tap that StartPlay sends.
        if (mode == GameModes::Tournament) {
            GameObject::Find("TourMessage/BtnStart")->GetComponent<Button>()->Click();
            m.Frames(2);
        } else {
            m.StartPlay();
        }
        m.Seconds(2.2f);
    }
    GameScript& g() { return m.game(); }
    // Clicks the button component directly and runs no frame; the caller has to advance the match
    // to see later effects.
    void Watch() { Part(g(), "window/Watch")->GetComponent<Button>()->Click(); }
    MatchFixture m;
};

struct ModeCase {
    const char* what;
    GameModes mode;
    int tourLevel;  // Tournament: the level that ended
    bool offered;
    const char* title;
    const char* timeLabel;  // shown with the time icon; null: the ball's instead
    // GoogleTest finds this function by argument type and uses it to show the case's description
    // in place of its raw bytes.
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }
};

class OfferByMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(OfferByMode, ComesHalfASecondAfterTheGameOverWithItsTexts) {
    const ModeCase c = GetParam();
    Offer o(c.mode);
    GameScript& g = o.g();
    // Zero means the case sets no level. The level has to be in place before GameOver, since the
    // expected number of seconds depends on it.
    if (c.tourLevel) Security::setTourLevel(c.tourLevel);
    g.GameOver();
    // Seconds rounds to whole frames: 27 here and 6 in the next wait. The checks therefore fall at
    // frames 27 and 33, on either side of the half second at frame 30.
    o.m.Seconds(0.45f);
    EXPECT_FALSE(g.extraObj->activeSelf()) << "not before half a second";
    o.m.Seconds(0.1f);
    ASSERT_EQ(g.extraObj->activeSelf(), c.offered);
    if (!c.offered) {
        o.m.Seconds(1);
        EXPECT_TRUE(g.gameOverObj->activeSelf()) << "straight to the results";
        return;
    }
    EXPECT_FALSE(g.guiBoard->activeSelf()) << "the offer replaces the in-game display";
    EXPECT_EQ(Title(g), c.title);
    // A null timeLabel stands for the ball offer, so exactly one of the two icon and label pairs
    // must be visible.
    EXPECT_EQ(Shown(g, "window/time-icon"), c.timeLabel != nullptr);
    EXPECT_EQ(Shown(g, "window/time-label"), c.timeLabel != nullptr);
    EXPECT_EQ(Shown(g, "window/ball-icon"), c.timeLabel == nullptr);
    EXPECT_EQ(Shown(g, "window/ball-label"), c.timeLabel == nullptr);
    // The guard is needed because a std::string must not be compared with a null pointer.
    if (c.timeLabel) {
        EXPECT_EQ(TimeLabel(g), c.timeLabel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExtraOffer, OfferByMode,
    ::testing::Values(ModeCase{"Arcade: a ball", GameModes::Arcade, 0, true, "EXTRA BALL", nullptr},
                      ModeCase{"Time Attack: ten seconds", GameModes::TimeAttack, 0, true, "EXTRA TIME", "+10"},
                      ModeCase{"Tournament at level 19: ten seconds", GameModes::Tournament, 19, true, "EXTRA TIME", "+10"},
                      ModeCase{"Tournament at level 25: twenty seconds", GameModes::Tournament, 25, true, "EXTRA TIME", "+20"},
                      ModeCase{"Tournament at level 40: thirty seconds", GameModes::Tournament, 40, true, "EXTRA TIME", "+30"},
                      ModeCase{"All-Stars: none", GameModes::AllStars, 0, false, "", nullptr}));

// The inner block destroys the tutorial match before the second one is built, as both use the same
// global preferences, input and settings.
TEST(ExtraOffer, NoneInTheTutorialOrAVersusGame) {
    {
        MatchFixture m(GameModes::Arcade, 1, 0, /*tutorialDone=*/false);
        ASSERT_TRUE(m.game().tutorialMode);
        m.game().GameOver();
        m.Seconds(1);
        EXPECT_FALSE(m.game().extraObj->activeSelf());
    }
    Offer o(GameModes::Arcade);
    // Switched on only after the match has started as a normal one, so just the game over sees a
    // versus game. The flag is static and outlives the fixture, hence the reset at the end.
    Setting::multiMode = true;
    o.g().GameOver();
    o.m.Seconds(1);
    EXPECT_FALSE(o.g().extraObj->activeSelf());
    Setting::multiMode = false;
}

// Counted from the game over, the offer opens at 0.5 s, closes 3.1 s later at 3.6 s, and the
// results follow at 4.1 s. The waits add up to checks at 0.55, 2.05, 3.55, 3.7 and 4.3 s, so each
// falls just before or after a change.
TEST(ExtraOffer, ClosesByItselfAndTheResultsFollow) {
    Offer o(GameModes::Arcade);
    GameScript& g = o.g();
    g.GameOver();
    o.m.Seconds(0.55f);
    ASSERT_TRUE(g.extraObj->activeSelf());
    Image* bar = Part(g, "window/bar")->GetComponent<Image>();
    o.m.Seconds(1.5f);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.05f) << "the bar runs down a step a frame";
    o.m.Seconds(1.5f);
    EXPECT_NEAR(bar->fillAmount, 0.0f, 0.02f);
    EXPECT_TRUE(g.extraObj->activeSelf()) << "open until 3.1 s";
    o.m.Seconds(0.15f);
    EXPECT_FALSE(g.extraObj->activeSelf());
    EXPECT_FALSE(g.gameOverObj->activeSelf()) << "the results half a second later";
    o.m.Seconds(0.6f);
    EXPECT_TRUE(g.gameOverObj->activeSelf());
    EXPECT_FALSE(g.extraTaken);
}

// The rewarded video lasts longer than the offer: the offer's own close waits under the card.
TEST(ExtraOffer, ACompletedAdvertGivesTheBallAndPlayGoesOnOnce) {
    Offer o(GameModes::Arcade);
    GameScript& g = o.g();
    // Starting from no balls makes the single ball from the advert show up as a count of exactly
    // 1.
    Security::setBall(0);
    g.GameOver();
    o.m.Seconds(1);
    o.Watch();
    ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
    ASSERT_NE(network->card(), nullptr);
    // This is 5.9 s after the game over, well past the 3.6 s at which an unwatched offer closes.
    // Together with the next wait it places the end of the card between 4.9 and 5.2 s after the
    // click.
    o.m.Seconds(4.9f);
    EXPECT_TRUE(g.extraObj->activeSelf()) << "the offer stands still under the card";
    o.m.Seconds(0.3f);
    ASSERT_EQ(network->card(), nullptr);
    EXPECT_FALSE(Setting::gameEnded);
    EXPECT_TRUE(g.extraTaken);
    EXPECT_FALSE(g.extraObj->activeSelf());
    EXPECT_TRUE(g.guiBoard->activeSelf());
    EXPECT_EQ(Security::getBall(), 1);
    EXPECT_EQ(g.singleLabel->text(), "01");
    o.m.Frames(2);
    EXPECT_TRUE(g.ball) << "a new ball in the hands";
    // The offer had about 2.6 s left when Watch was clicked, and the results come half a second
    // after a close. Four seconds would therefore reveal a close that was merely postponed.
    o.m.Seconds(4);
    EXPECT_FALSE(g.gameOverObj->activeSelf()) << "the offer's close did not come back";
    // The resumed game ends again: straight to the results.
    g.GameOver();
    // Just past the half second after which the first offer appeared.
    o.m.Seconds(0.6f);
    EXPECT_FALSE(g.extraObj->activeSelf()) << "no second offer";
    o.m.Seconds(2);
    EXPECT_TRUE(g.gameOverObj->activeSelf());
}

TEST(ExtraOffer, TimeAttackResumesWithTenSecondsOnARunningClock) {
    Offer o(GameModes::TimeAttack);
    GameScript& g = o.g();
    // With the clock at zero, the reading after the advert is the granted time alone.
    Security::setTimer(0);
    g.GameOver();
    o.m.Seconds(1);
    o.Watch();
    o.m.Seconds(5.2f);
    ASSERT_TRUE(g.extraTaken);
    EXPECT_FLOAT_EQ(Security::getTimer(), 10);
    // The clock moves in whole seconds: after 2.05 s it reads exactly 8, where a continuous one
    // would show about 7.95. The extra 0.05 s keeps the check clear of the tick itself.
    o.m.Seconds(2.05f);
    EXPECT_FLOAT_EQ(Security::getTimer(), 8) << "the clock runs again";
}

TEST(ExtraOffer, AFailedAdvertAlertsAndChangesNothing) {
    Offer o(GameModes::Arcade, ads::Fill::Fail);
    GameScript& g = o.g();
    g.GameOver();
    o.m.Seconds(1);
    o.Watch();
    // The failure is reported within two frames, while the offer still has about 2.6 s to run. The
    // alert does not hold that countdown up, so the later wait of 3.5 s reaches the results.
    o.m.Frames(2);
    EXPECT_TRUE(AlertBox::IsShowingDialog());
    EXPECT_TRUE(Setting::gameEnded);
    EXPECT_TRUE(g.extraObj->activeSelf()) << "the offer runs on to its own close";
    o.m.Seconds(3.5f);
    EXPECT_TRUE(g.gameOverObj->activeSelf());
    EXPECT_FALSE(g.extraTaken);
}

// Left open by the design: a reward reported once the offer has closed would resume a game under
// the results. It is ignored, with one line in the log.
TEST(ExtraOffer, ARewardAfterTheOfferClosedChangesNothing) {
    Offer o(GameModes::TimeAttack);
    GameScript& g = o.g();
    g.GameOver();
    // Falls between the close at 3.6 s and the results at 4.1 s, so the late reward arrives while
    // neither is on screen.
    o.m.Seconds(3.7f);
    ASSERT_FALSE(g.extraObj->activeSelf());
    const float clock = Security::getTimer();
    // Clears the counters so that only warnings logged from the late reward onward are counted.
    Log::ResetCounts();
    // Calls the result handler directly, since no advert was started in this test.
    g.ExtraAdvertResult(true);
    o.m.Seconds(1);
    EXPECT_TRUE(Setting::gameEnded);
    EXPECT_FALSE(g.extraTaken);
    EXPECT_EQ(Security::getTimer(), clock);
    EXPECT_TRUE(g.gameOverObj->activeSelf());
    EXPECT_EQ(Log::WarningCount(), 0) << "a note, not a warning";
}

}  // namespace
}  // namespace hf::test
