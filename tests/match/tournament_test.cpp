// The Tournament on the real match scene: its table of targets, the judgement of a level with its
// stars and checkpoints, the entry panel with a stored checkpoint, continuing from it after a
// rewarded advert, declining it, and the reset.
#include "content/menus/Dialogs.h"
#include "match/MatchFixture.h"
#include "match/MatchScene.h"
#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/ui/Button.h"
#include "state/PrefKeys.h"
#include "state/Security.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// A missing label gives a text that no expectation uses, so the comparison fails with a readable
// message instead of a null pointer ending the test program.
std::string Text(const Ref<GameObject>& panel, const char* child) {
    Label* label = FindLabel(panel, child);
    return label ? label->text() : "(no label)";
}

// A star has no flag of its own to ask: it counts as lit when its image shows the controller's lit
// texture.
bool Lit(const GameScript& g, const Ref<GameObject>& star) { return star->GetComponent<Image>()->texture == g.starEnable; }

// Clicks a button by its path in the scene. GoogleTest's fatal assertions need a void function,
// and a failed one leaves only this helper; the calling test runs on.
void Press(const char* path) {
    GameObject* o = GameObject::Find(path);
    ASSERT_NE(o, nullptr) << path << " is not on screen";
    ASSERT_TRUE(o->GetComponent<Button>()->Click()) << path;
}

// A tournament with the game's dialogs and advert service, as the menu would have left them.
struct Tour {
    // The member m is built before this body runs, although it is declared last, so the match
    // scene exists when the services are created. The frame then lets them start.
    Tour() {
        content::menus::CreateServicesIfMissing();
        m.Frames(1);
    }
    GameScript& g() { return m.game(); }
    // A stored checkpoint, then the match's entry again, as a new tournament would meet it.
    void StoreCheckpoint(int level, int score, int energy, float bar) {
        // The stored level is the last one completed, not the one to play: a stored 3 makes the
        // panel offer level 4.
        UserPrefs::SetInt(PrefKey::TournamentLevel, level);
        UserPrefs::SetInt(PrefKey::TournamentScore, score);
        UserPrefs::SetInt(PrefKey::TournamentEnergy, energy);
        UserPrefs::SetFloat(PrefKey::TournamentELevel, bar);
        // The panel is filled from the stored values when the tournament is entered, so it has to
        // be entered again after they change.
        g().Tournament();
        m.Frames(1);
    }
    MatchFixture m{GameModes::Tournament};
};

TEST(Tournament, TargetsFollowTheTable) {
    MatchFixture m(GameModes::Tournament);
    // The index is the level, with 0 as a filler before the first. The targets are totals over the
    // whole tournament, since the score carries on from level to level. A negative level counts as
    // 0.
    const int targets[] = {0, 10, 50, 130, 230, 360, 540, 760, 1010, 1310, 1570, 1860, 2200, 2500, 2830, 3210, 3550};
    for (int level = 0; level <= 16; ++level) EXPECT_EQ(m.game().LevelTarget(level), targets[level]) << "level " << level;
    EXPECT_EQ(m.game().LevelTarget(-3), 0);
}

TEST(Tournament, AFirstTournamentOpensOnANewPanel) {
    Tour t;
    GameScript& g = t.g();
    ASSERT_TRUE(g.tourMessageObj->activeSelf());
    EXPECT_TRUE(g.gameIntro) << "no play behind the panel";
    EXPECT_EQ(Text(g.tourMessageObj, "Title"), "NEW TOURNAMENT");
    EXPECT_EQ(Text(g.tourMessageObj, "Level"), "Level 1");
    EXPECT_EQ(Text(g.tourMessageObj, "Target"), "Target : 10");
    EXPECT_EQ(Text(g.tourMessageObj, "Score"), "Your Score : 0");
    EXPECT_FALSE(g.btnReset->activeSelf());
    // Goes over pointers to the three members, so that one check covers them without copying the
    // references.
    for (const auto* star : {&g.tourStar1, &g.tourStar2, &g.tourStar3}) EXPECT_FALSE(Lit(g, *star));
}

// The judgement of a completed level: which stars light, and when a checkpoint is written and
// what it holds, over the checkpoint already stored and the level just completed.
struct CheckCase {
    const char* what;
    // The checkpoint moves only if the completed level lies beyond this one; an equal or higher
    // stored level is kept with its score, energy and bar.
    int stored;       // "TournamentLevel" before; 0 none
    int completed;    // the level just played
    int stars;        // lit after it
    int storedAfter;  // "TournamentLevel" after
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }
};

class CheckLevelTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckLevelTable, StarsAndCheckpoint) {
    const CheckCase c = GetParam();
    Tour t;
    GameScript& g = t.g();
    if (c.stored > 0) {
        // The values stored with the old checkpoint differ from those the level leaves behind, so
        // each key shows whether it was overwritten: energy 1 against 3, bar 0.5 against 12.5.
        UserPrefs::SetInt(PrefKey::TournamentLevel, c.stored);
        UserPrefs::SetInt(PrefKey::TournamentScore, 1);
        UserPrefs::SetInt(PrefKey::TournamentEnergy, 1);
        UserPrefs::SetFloat(PrefKey::TournamentELevel, 0.5f);
    }
    // The state a level leaves behind as it is judged: its number, its target met, the next
    // checkpoint where the levels since the last one put it.
    const int score = g.LevelTarget(c.completed) + 7;
    Security::setScore(score);
    Security::setLevel(3);
    Setting::levelCounter = 12.5f;
    Security::setTourLevel(c.completed);
    Security::setTourTarget(g.LevelTarget(c.completed));
    g.tourContinue = false;
    // Rounds up to the next multiple of three by integer division: level 1 gives 3 / 3 x 3 = 3,
    // level 3 gives 5 / 3 x 3 = 3, and level 4 gives 6 / 3 x 3 = 6.
    g.tourCheckPoint = ((c.completed + 2) / 3) * 3;
    g.CheckLevel();
    EXPECT_FALSE(Setting::gameEnded);
    EXPECT_EQ(Text(g.tourMessageObj, "Title"), "LEVEL " + std::to_string(c.completed) + " COMPLETED!");
    // Each call gives a bool, which counts as 0 or 1 in the sum.
    const int lit = Lit(g, g.tourStar1) + Lit(g, g.tourStar2) + Lit(g, g.tourStar3);
    EXPECT_EQ(lit, c.stars);
    // Reads as an implication: if the second star is lit, the first must be too. The count alone
    // would also accept the wrong star.
    EXPECT_TRUE(!Lit(g, g.tourStar2) || Lit(g, g.tourStar1)) << "stars light from the first";
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentLevel, 0), c.storedAfter);
    // A changed level means a new checkpoint, and then all four keys must hold the new state.
    // Otherwise they keep the old values, or stay at the default 0 when nothing was stored.
    const bool written = c.storedAfter != c.stored;
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentScore, 0), written ? score : (c.stored ? 1 : 0));
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentEnergy, 0), written ? 3 : (c.stored ? 1 : 0));
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(PrefKey::TournamentELevel, 0), written ? 12.5f : (c.stored ? 0.5f : 0.0f));
    // The third star moves the next checkpoint on even where nothing was written, as when level 3
    // is played again over a stored 3: it goes from 3 to 6.
    if (c.stars == 3) {
        EXPECT_EQ(g.tourCheckPoint, c.completed + 3) << "the next checkpoint three levels on";
    }
    // The judgement already sets up the next level, so the panel shows its target while the score
    // stays as it was.
    EXPECT_EQ(Security::getTourLevel(), c.completed + 1);
    EXPECT_EQ(Text(g.tourMessageObj, "Target"), "Target : " + std::to_string(g.LevelTarget(c.completed + 1)));
    EXPECT_EQ(Text(g.tourMessageObj, "Score"), "Your Score : " + std::to_string(score));
}

// Stars follow the place within a group of three levels, so level 4 is back at one star and level
// 6 has three. The last two rows reach a checkpoint level without passing the stored one.
INSTANTIATE_TEST_SUITE_P(Tournament, CheckLevelTable,
                         ::testing::Values(CheckCase{"first level", 0, 1, 1, 0}, CheckCase{"second level", 0, 2, 2, 0},
                                           CheckCase{"third level: a checkpoint", 0, 3, 3, 3},
                                           CheckCase{"fourth level, one stored at 3", 3, 4, 1, 3},
                                           CheckCase{"sixth level beyond a stored 3", 3, 6, 3, 6},
                                           CheckCase{"third level again: equal, kept", 3, 3, 3, 3},
                                           CheckCase{"third level under a stored 6: kept", 6, 3, 3, 6}));

// A level judged at the end of its clock: exactly on the target goes on, one point short is over.
TEST(Tournament, ALevelBelowItsTargetEndsTheTournamentAndOneOnItGoesOn) {
    // Both sides of level 1's target of 10. Each pass builds a fresh Tour, so the ended game of
    // one cannot reach into the other.
    for (const int score : {10, 9}) {
        Tour t;
        GameScript& g = t.g();
        Press("TourMessage/BtnStart");
        t.m.Frames(2);
        ASSERT_FALSE(g.gameIntro);
        EXPECT_EQ(g.multiTitle->text(), "Target");
        EXPECT_EQ(g.multiLabel->text(), "10");
        // Set after the start button, so that it is the score of the running level which the
        // judgement finds when the clock runs out.
        Security::setScore(score);
        // 20 seconds of clock, 1.6 until the judgement and half a second of margin.
        t.m.Seconds(20 + 1.6f + 0.5f);  // the clock, the pause before the judgement
        if (score == 10) {
            EXPECT_FALSE(Setting::gameEnded);
            EXPECT_TRUE(g.tourMessageObj->activeSelf());
            EXPECT_EQ(Text(g.tourMessageObj, "Title"), "LEVEL 1 COMPLETED!");
            EXPECT_EQ(Security::getTourLevel(), 2);
            EXPECT_EQ(Security::getTourTarget(), 50);
        } else {
            EXPECT_TRUE(Setting::gameEnded);
            EXPECT_FALSE(g.tourMessageObj->activeSelf());
            // A failed level ends the game, but the offer of extra time takes the screen instead
            // of the tournament panel.
            EXPECT_TRUE(g.extraObj->activeSelf()) << "the extra time offer comes first";
        }
    }
}

// The interstitial before a level covers the game: the level's 20 s start when it closes.
TEST(Tournament, TheAdvertBeforeALevelCostsNoneOfItsTime) {
    Tour t;
    GameScript& g = t.g();
    // Gives the advert service time to load, as the level starts without a card if no interstitial
    // is ready; the next line makes sure of it.
    t.m.Seconds(2.2f);
    ASSERT_TRUE(ads::CurrentDemoNetwork()->IsInterstitialReady());
    Press("TourMessage/BtnStart");
    ASSERT_NE(ads::CurrentDemoNetwork()->card(), nullptr);
    EXPECT_FALSE(g.tourMessageObj->activeSelf()) << "the level is set up under the card";
    // Just short of the card's closing: the clock must still hold its full 20 seconds. The 0.2
    // seconds after it take the total to 5.1, when the card is gone.
    t.m.Seconds(4.9f);
    EXPECT_FLOAT_EQ(Security::getTimer(), 20);
    t.m.Seconds(0.2f);
    ASSERT_EQ(ads::CurrentDemoNetwork()->card(), nullptr);
    t.m.Seconds(1.05f);
    // An exact 19, although slightly more than a second has passed since the card closed: the
    // clock falls in whole seconds.
    EXPECT_FLOAT_EQ(Security::getTimer(), 19) << "the clock starts with the play";
}

TEST(Tournament, TheEntryOffersAStoredCheckpointAndContinuesAfterTheAdvert) {
    Tour t;
    GameScript& g = t.g();
    t.m.Seconds(2.2f);  // the advert service starts and loads
    // Starts above zero, so the 5 expected at the end shows that continuing adds one to the stored
    // count and does not simply set it.
    UserPrefs::SetInt(PrefKey::TournamentCount, 4);
    t.StoreCheckpoint(3, 300, 2, 5.5f);
    EXPECT_EQ(Text(g.tourMessageObj, "Title"), "CHECKPOINT");
    EXPECT_EQ(Text(g.tourMessageObj, "Level"), "Level 4");
    EXPECT_EQ(Text(g.tourMessageObj, "Target"), "Target : 230");
    EXPECT_EQ(Text(g.tourMessageObj, "Score"), "Your Score : 300");
    EXPECT_TRUE(g.btnReset->activeSelf());
    // On a checkpoint panel the start button does not start at once. It opens a question, Ok leads
    // to the rewarded video, and only the reward restores the saved state and starts level 4.
    Press("TourMessage/BtnStart");
    ASSERT_TRUE(MessageBox::isVisible()) << "asked first";
    MessageBox::Ok();
    ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
    ASSERT_NE(network->card(), nullptr) << "a rewarded video";
    EXPECT_TRUE(g.tourMessageObj->activeSelf()) << "the panel waits for the reward";
    t.m.Seconds(5.1f);
    ASSERT_EQ(network->card(), nullptr);
    // One more frame after the card has closed, for the reward to take effect.
    t.m.Frames(1);
    EXPECT_FALSE(g.tourMessageObj->activeSelf());
    EXPECT_FALSE(g.gameIntro);
    EXPECT_EQ(Security::getScore(), 300);
    EXPECT_EQ(Security::getLevel(), 2);
    // The drain is already running once play begins, so the bar may have lost a little of the
    // saved 5.5.
    EXPECT_NEAR(Setting::levelCounter, 5.5f, 0.41f) << "the saved bar (less a drain tick)";
    EXPECT_EQ(Security::getTourLevel(), 4);
    EXPECT_EQ(Security::getTourTarget(), 230);
    // The restored checkpoint was level 3, so the next one lies three levels on.
    EXPECT_EQ(g.tourCheckPoint, 6);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentCount, 0), 5);
    EXPECT_EQ(g.multiLabel->text(), "230");
}

TEST(Tournament, AFailedAdvertAlertsAndTheCheckpointPanelStays) {
    Tour t;
    t.m.Seconds(2.2f);
    // Set before the button is pressed, so that the request for the rewarded video is the one that
    // fails. Without a reward the panel stays, and the count of continues is not raised.
    ads::CurrentDemoNetwork()->settings().fill = ads::Fill::Fail;
    t.StoreCheckpoint(3, 300, 2, 5.5f);
    Press("TourMessage/BtnStart");
    MessageBox::Ok();
    t.m.Frames(2);
    EXPECT_TRUE(AlertBox::IsShowingDialog());
    EXPECT_TRUE(t.g().tourMessageObj->activeSelf());
    EXPECT_TRUE(t.g().tourContinue) << "start may be pressed again";
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentCount, 0), 0);
}

TEST(Tournament, DecliningStartsANewTournamentAndKeepsTheCheckpoint) {
    Tour t;
    GameScript& g = t.g();
    // Declining gives up the checkpoint for this tournament only: the panel turns to level 1,
    // while the stored level and score remain for a later entry.
    t.StoreCheckpoint(6, 900, 3, 2);
    Press("TourMessage/BtnStart");
    MessageBox::Cancel();
    t.m.Frames(1);
    EXPECT_EQ(Text(g.tourMessageObj, "Title"), "NEW TOURNAMENT");
    EXPECT_EQ(Text(g.tourMessageObj, "Level"), "Level 1");
    EXPECT_FALSE(g.btnReset->activeSelf());
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentLevel, 0), 6);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentScore, 0), 900);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentCount, 0), 0);
}

TEST(Tournament, TheResetAsksThenDeletesTheCheckpoint) {
    Tour t;
    GameScript& g = t.g();
    UserPrefs::SetInt(PrefKey::TournamentCount, 2);
    t.StoreCheckpoint(3, 300, 2, 5.5f);
    Press("TourMessage/BtnReset");
    ASSERT_TRUE(MessageBox::isVisible());
    // The key is checked while the question is still open, which shows that the deletion hangs on
    // Ok and not on the press of the button.
    EXPECT_TRUE(UserPrefs::HasKey(PrefKey::TournamentLevel)) << "nothing goes before the answer";
    MessageBox::Ok();
    t.m.Frames(1);
    // All four keys belong to one checkpoint and must go together, or a later entry could meet a
    // level without its score.
    for (auto key : {PrefKey::TournamentLevel, PrefKey::TournamentScore, PrefKey::TournamentEnergy, PrefKey::TournamentELevel})
        EXPECT_FALSE(UserPrefs::HasKey(key)) << key;
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TournamentCount, 0), 2) << "the count of continues is not progress";
    EXPECT_EQ(Text(g.tourMessageObj, "Title"), "NEW TOURNAMENT");
}

}  // namespace
}  // namespace hf::test
