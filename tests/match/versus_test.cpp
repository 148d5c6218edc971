// A versus match in the real scene: the opponent's reported outcomes and the fire settled between
// the two sides, the opponent's throw, the bomb, the level-up banner, and the computer driver.
#include "match/GameButton.h"
#include "match/MatchFixture.h"
#include "menus/LevelUp.h"
#include "menus/SliderAnimationHelper.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "players/BombScript.h"
#include "players/Opponent.h"
#include "players/VersusDriver.h"
#include "state/SecondParticipant.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// Returns the first T on a live object, in the engine's object order, or null when there is none.
// Null slots and destroyed objects are passed over, so a component that is on its way out is not
// picked up.
template <class T> T* FindComponent(Engine& engine) {
    for (const auto& o : engine.objects())
        if (T* t = o && !o->isDestroyed() ? o->GetComponent<T>() : nullptr) return t;
    return nullptr;
}

// A match against the computer driver. The choice of second participant is a static that has to be
// set before the scene is built, so it is made in the initializer of a member declared ahead of
// the fixture.
struct VersusMatch {
    explicit VersusMatch(std::uint64_t seed = 1)
        : chosen((NextMatch::second = SecondParticipant::ComputerVersus, true)), match(GameModes::TimeAttack, seed) {}
    // The choice is static and would carry over into the next test in this process, so it is put
    // back to None here.
    ~VersusMatch() { NextMatch::second = SecondParticipant::None; }
    // The cast is unchecked: it holds only because this struct always builds its match with
    // ComputerVersus chosen.
    Opponent& opponent() { return static_cast<Opponent&>(*match.game().opponent.Get()); }
    // Dereferenced without a null check, so it may be called only while a live object in the scene
    // carries the driver.
    VersusDriver& driver() { return *FindComponent<VersusDriver>(match.engine()); }
    // Carries no information. It exists so that its initializer, a comma expression yielding true,
    // runs before match is constructed. Members are initialized in declaration order, so moving it
    // below match would build the scene before the choice is made.
    bool chosen;
    MatchFixture match;
};

// Each case: the player's fire, the reported fire, and the fire of both sides after the report.
struct FireCase {
    const char* name;
    int playerFire;
    int reported;
    // What is left of the player's own fire: either playerFire unchanged or 0, when the report has
    // put it out.
    int playerAfter;
    int opponentAfter;
};

class VersusFire : public ::testing::TestWithParam<FireCase> {};

// Lights the player's fire, delivers one report from the opponent and checks both sides. The other
// reported numbers are the same in each case, so only the two fire values decide the outcome.
TEST_P(VersusFire, IsSettledByTheReport) {
    const FireCase c = GetParam();
    VersusMatch m;  // the intro is up: the driver has not begun, so only this test reports
    GameScript& g = m.match.game();
    ASSERT_TRUE(Setting::multiMode);
    // A report is ignored while this static is set, as the next test shows, so it is cleared
    // before reporting.
    Setting::gameEnded = false;
    g.FireMode(c.playerFire, false);
    // The 6 and the 40 differ on purpose: a score of 40 afterwards can only come from taking the
    // reported total, while adding up the points would give 6.
    g.ShootEnd2(c.reported, false, GameBonus::None, 6, 40, 2, 3.5f);
    EXPECT_EQ(Setting::fireMode, c.playerAfter);
    EXPECT_EQ(m.opponent().fireMode, c.opponentAfter);
    EXPECT_EQ(m.opponent().score, 40) << "the reported total, not a sum";
    EXPECT_EQ(m.opponent().level, 2);
    EXPECT_FLOAT_EQ(m.opponent().levelCounter, 3.5f);
}

// A lit report that is at least as strong as the player's fire wins: the opponent keeps it and the
// player drops to 0. For example 2 against 2 ends as 0 and 2. A weaker one is put out and the
// player keeps his: 1 against 2 ends as 2 and 0. A report of 0 changes nothing for the player. The
// case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Reports, VersusFire,
                         ::testing::Values(FireCase{"SuperOnSuperTakesIt", 2, 2, 0, 2}, FireCase{"FireOnSuperIsPutOut", 2, 1, 2, 0},
                                           FireCase{"NoneOnSuperStaysOut", 2, 0, 2, 0}, FireCase{"FireOnFireTakesIt", 1, 1, 0, 1},
                                           FireCase{"SuperOnFireTakesIt", 1, 2, 0, 2}, FireCase{"NoneOnFire", 1, 0, 1, 0},
                                           FireCase{"FireOnNone", 0, 1, 0, 1}, FireCase{"SuperOnNone", 0, 2, 0, 2}),
                         [](const ::testing::TestParamInfo<FireCase>& p) { return std::string(p.param.name); });

// Two reports around the end of the game: the first is taken in full, the second must leave score
// and level as they were.
TEST(Versus, AReportTakesTheLitBonusAndIsIgnoredOnceTheGameHasEnded) {
    VersusMatch m;
    GameScript& g = m.match.game();
    Setting::gameEnded = false;
    // The bonus is lit for the player and the report below names the same one, so the opponent has
    // used it up and it must go out.
    Setting::currentBonus = GameBonus::FactoryX2;
    g.ShootEnd2(0, false, GameBonus::FactoryX2, 4, 4, 1, 1);
    EXPECT_EQ(Setting::currentBonus, GameBonus::None);
    g.AddScore2(100);
    EXPECT_EQ(m.opponent().score, 4) << "the opponent's score is only ever the reported one";
    Setting::gameEnded = true;
    // Every number differs from the first report, so a score still at 4 and a level still at 1
    // prove that nothing was taken over.
    g.ShootEnd2(0, true, GameBonus::None, 10, 99, 3, 2);
    EXPECT_EQ(m.opponent().score, 4);
    EXPECT_EQ(m.opponent().level, 1);
    // Another static: left set, it would make later tests in this process start with an ended
    // game.
    Setting::gameEnded = false;
}

// Checks the placement by angle and distance first, then starts the throw coroutine twice for one
// ball, and finally asks for a new ball.
TEST(Opponent, StandsWhereItIsPlacedAndASecondThrowOnlyMovesTheAim) {
    VersusMatch m;
    m.match.StartPlay();
    Opponent& o = m.opponent();
    GameScript& g = m.match.game();
    // Stops the game script's own pending timed calls, so that they cannot interfere while the
    // test steps through time.
    g.CancelInvoke();
    m.driver().SetEnabled(false);  // only this test moves the opponent
    o.ballAngle = 180;
    o.ballDistance = 4;
    o.ResetBall();
    const Transform& hoop = o.rig().containerTarget->transform();
    const Vec3 spot = o.rig().mainContainer->transform().position();
    // At 180 degrees the opponent stands on the hoop's backward side, 4 units from it. Only x and
    // z are compared, since the height is not set by angle and distance.
    const Vec3 expected = hoop.position() - hoop.forward() * 4.0f;
    EXPECT_NEAR(spot.x, expected.x, 1e-4f);
    EXPECT_NEAR(spot.z, expected.z, 1e-4f);

    GameObject* ball = o.rig().ball.Get();
    ASSERT_NE(ball, nullptr);
    // Taken before the first throw, as the reference for both the doubled shift and the reset
    // further down.
    const float aimX = o.rig().ballTarget->transform().localPosition().x;
    // Thrown well wide of the hoop, so that nothing but gravity acts on it while we watch.
    o.StartCoroutine(o.ShootAnim(1, 1.5f));
    // Just past the release at half a second, so the ball is no longer kinematic and its launch
    // velocity can be read.
    m.match.Seconds(0.55f);
    auto* body = ball->GetComponent<Rigidbody>();
    ASSERT_FALSE(body->isKinematic()) << "released half a second in";
    const Vec3 launched = body->velocity();
    o.StartCoroutine(o.ShootAnim(1, 1.5f));
    m.match.Seconds(0.55f);
    const Vec3 later = body->velocity();
    // Only the sideways parts are compared: gravity changes y during the second 0.55 s, but a
    // second push would show in x or z.
    EXPECT_NEAR(later.x, launched.x, 1e-3f) << "the ball in flight is not pushed again";
    EXPECT_NEAR(later.z, launched.z, 1e-3f);
    // Each throw shifts the target by 1.5 / 1.5 = 1 unit, so two throws give aimX + 2, although
    // only the first one launched the ball.
    EXPECT_NEAR(o.rig().ballTarget->transform().localPosition().x, aimX + 2 * 1.5f / 1.5f, 1e-4f) << "the aim moved twice";
    o.ResetBall();
    EXPECT_NEAR(o.rig().ballTarget->transform().localPosition().x, aimX, 1e-4f) << "a new ball clears the aim";
}

// Throws the bomb once from each side with the bar at 9. The second flight is sampled at 0.3 s,
// 0.5 s and 0.65 s, so the landing has to fall between the last two samples.
TEST(Bomb, OnlyTheOtherPlayersBombEmptiesTheBarAndOnlyWhenItExplodes) {
    VersusMatch m;
    m.match.StartPlay();
    auto* bomb = FindComponent<BombScript>(m.match.engine());
    ASSERT_NE(bomb, nullptr);
    m.match.game().CancelInvoke();  // no draining of the bar while we watch
    Setting::levelCounter = 9;
    bomb->ThrowBomb(1);
    // Longer than the 0.65 s within which the second bomb below is down, so this one has had time
    // to explode too.
    m.match.Seconds(0.8f);
    EXPECT_FLOAT_EQ(Setting::levelCounter, 9) << "the player's own bomb lands at the opponent";
    const Vec3 from{1, 2, 3};
    // A known starting point that the distances below can be measured from.
    bomb->transform().SetPosition(from);
    bomb->ThrowBomb(2);
    EXPECT_TRUE(bomb->flying());
    m.match.Seconds(0.3f);
    const Vec3 target = bomb->player1Pos->transform().position();
    const Vec3 midway = bomb->transform().position();
    // The bounds are loose on purpose: at 0.3 s the bomb must have covered more than a fifth of
    // the way and still have less than four fifths to go, whatever the exact curve of the flight.
    EXPECT_GT(glm::distance(midway, from), 0.2f * glm::distance(target, from)) << "on its way";
    EXPECT_LT(glm::distance(midway, target), 0.8f * glm::distance(target, from));
    m.match.Seconds(0.2f);
    EXPECT_FLOAT_EQ(Setting::levelCounter, 9) << "still in flight";
    m.match.Seconds(0.15f);
    EXPECT_FLOAT_EQ(Setting::levelCounter, 0);
    EXPECT_LT(glm::distance(bomb->transform().position(), target), 0.05f) << "it landed at the player";
    EXPECT_FALSE(bomb->flying());
    EXPECT_TRUE(bomb->explosion->activeSelf());
    // The slider on screen has to follow the counter, which is a separate value.
    EXPECT_FLOAT_EQ(m.match.game().levelBar->value(), 0);
}

// Follows the banner from hidden to shown to hidden again, with the animation clip alone ending
// it.
TEST(LevelUpBanner, ShowsTheRankAndCaptionThenEndsWithItsClip) {
    VersusMatch m;
    m.match.StartPlay();
    auto* banner = FindComponent<LevelUp>(m.match.engine());
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->nlTitle->activeSelf());
    // The rank picks the sprite by name, so 3 must give level_3, while the caption is shown as
    // passed.
    banner->AnimStart(3, "Opponent's level");
    // Goes over the addresses of the banner's own members, so that each is checked in place and
    // none is copied.
    for (auto* part : {&banner->nlFlare, &banner->nlTitle, &banner->nlBg, &banner->nlLabel, &banner->nlRank})
        EXPECT_TRUE((*part)->activeSelf());
    EXPECT_EQ(banner->levelRank->spriteName(), "level_3");
    EXPECT_EQ(banner->levelLabel->text(), "Opponent's level");
    auto* sweep = FindComponent<SliderAnimationHelper>(m.match.engine());
    ASSERT_NE(sweep, nullptr);
    m.match.Seconds(1);
    EXPECT_FLOAT_EQ(sweep->slider->value(), 1) << "the clip drove the sweep through its helper";
    // Brings the total to 2.5 s, past the end of the clip.
    m.match.Seconds(1.5f);
    EXPECT_FALSE(banner->nlTitle->activeSelf()) << "the clip's end hides the banner";
    EXPECT_FALSE(banner->nlRank->activeSelf());
}

// The helper compares its value with the last one it passed on and touches the slider only when
// they differ. Both start at 0, so merely adding it must not reset a slider that is already set.
TEST(SliderAnimationHelper, PassesOnlyChangedValuesAndNeedsASlider) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();  // the level bar shows
    m.game().CancelInvoke();
    GameObject* withSlider = m.game().levelBar->gameObject();
    auto* helper = withSlider->AddComponent<SliderAnimationHelper>();
    // Set behind the helper's back: if it passed on its initial 0, the 0.4 would be gone after the
    // next frame.
    m.game().levelBar->SetValue(0.4f);
    m.Frames(1);
    EXPECT_FLOAT_EQ(m.game().levelBar->value(), 0.4f) << "a first value of 0 is not passed on";
    helper->value = 0.7f;
    m.Frames(1);
    EXPECT_FLOAT_EQ(m.game().levelBar->value(), 0.7f);
    GameObject* bare = GameObject::Create("NoSlider");
    auto* lonely = bare->AddComponent<SliderAnimationHelper>();
    lonely->value = 0.5f;
    m.Frames(1);
    // The old value stays at 0 although value is 0.5, so the change is not even recorded when
    // there is no slider to receive it.
    EXPECT_FLOAT_EQ(lonely->oldValue, 0) << "without a slider it does nothing";
}

// The other side as a network link would be: it plays a fixed script of events and keeps what it
// is told.
class ScriptedPeer final : public VersusPeer {
public:
    // Must be in ascending order of time: Poll stops at the first entry that is not yet due, so an
    // earlier one behind it would be late.
    std::vector<std::pair<float, VersusEvent>> script;  // game time after play began, event
    std::vector<VersusEvent> told;
    bool begun = false;
    void Begin(const GameInfo&) override { begun = true; }
    void Tell(const VersusEvent& e) override { told.push_back(e); }
    // The first poll fixes the zero of the script's clock, and each later one hands over whatever
    // has come due since. Entries with equal times leave in the same poll in script order, as the
    // three at 2.0 s in the test below do.
    void Poll(float now, std::vector<VersusEvent>& out) override {
        if (start_ < 0) start_ = now;
        while (next_ < script.size() && now - start_ >= script[next_].first) out.push_back(script[next_++].second);
    }

private:
    // Negative means not polled yet, which relies on game time never being negative.
    float start_ = -1;
    // Index of the next entry to send. It only moves forward, so no event is delivered twice.
    std::size_t next_ = 0;
};

// Runs both directions of the link at once: scripted events must move the opponent, and the
// player's own throw must come back out through Tell.
TEST(VersusDriver, DrivesTheMatchFromTheOtherSidesEventsAndTellsItThePlayers) {
    VersusMatch m;
    auto peer = std::make_shared<ScriptedPeer>();
    VersusEvent place = VersusEvent::Of(VersusEvent::Kind::Place);
    place.angle = 200, place.distance = 3.5f;
    VersusEvent shot = VersusEvent::Of(VersusEvent::Kind::Throw);
    shot.size = 1, shot.direction = 0;
    VersusEvent result = VersusEvent::Of(VersusEvent::Kind::Result);
    result.fireMode = 2, result.clean = true, result.point = 12, result.score = 12, result.level = 2, result.levelCounter = 1;
    VersusEvent message = VersusEvent::Of(VersusEvent::Kind::Message);
    message.text = "Opponent on fire!", message.toast = true;
    peer->script = {{0.1f, place}, {0.5f, shot}, {2.0f, result}, {2.0f, message}, {2.0f, VersusEvent::Of(VersusEvent::Kind::Bomb)}};
    // Has to be in place before StartPlay, which is when the driver begins with its peer.
    m.driver().peer = peer;
    m.match.StartPlay();
    ASSERT_TRUE(peer->begun);
    Opponent& o = m.opponent();
    // Past the placement at 0.1 s but before the throw at 0.5 s, so the ball is still in the hands
    // and can be remembered.
    m.match.Seconds(0.3f);
    EXPECT_FLOAT_EQ(o.ballAngle, 200);
    EXPECT_FLOAT_EQ(o.ballDistance, 3.5f);
    GameObject* held = o.rig().ball.Get();
    ASSERT_NE(held, nullptr);
    // Now 1.3 s into play: the throw began at 0.5 s and lets go half a second later, at about 1.0
    // s.
    m.match.Seconds(1);
    EXPECT_FALSE(held->GetComponent<Rigidbody>()->isKinematic()) << "the other side's throw left the opponent's hands";
    // The player throws meanwhile; the other side hears of the throw and of its result.
    m.match.SwipeUp(1.0f / 3);
    m.match.Seconds(0.75f);  // past the result's moment, within the bomb's flight
    EXPECT_EQ(o.score, 12);
    EXPECT_EQ(o.fireMode, 2);
    EXPECT_EQ(o.level, 2);
    EXPECT_EQ(m.match.game().multiMessage->text(), "Opponent on fire!");
    EXPECT_TRUE(FindComponent<BombScript>(m.match.engine())->flying());
    // Time for the player's ball to finish, so that its result has been told before the events are
    // counted.
    m.match.Seconds(4);
    int throwsTold = 0, pointsTold = 0, results = 0;
    for (const VersusEvent& e : peer->told) {
        if (e.kind == VersusEvent::Kind::Throw) ++throwsTold;
        if (e.kind == VersusEvent::Kind::Result) ++results, pointsTold += e.point;
    }
    // Throws must match the game's own count exactly, while for results at least one is enough, as
    // the sum of their points is checked against the score instead.
    EXPECT_EQ(throwsTold, m.match.game().statTotalShoot);
    EXPECT_GE(results, 1);
    EXPECT_EQ(pointsTold, Security::getScore()) << "the points told add up to the player's score";
}

// The other side is gone before play, for the reason `key` names.
class GonePeer final : public VersusPeer {
public:
    explicit GonePeer(std::string key) : key_(std::move(key)) {}
    void Begin(const GameInfo&) override {}
    void Tell(const VersusEvent&) override {}
    void Poll(float, std::vector<VersusEvent>&) override {}
    // Lost from the very first query, so the match ends without any play.
    bool Lost() const override { return true; }
    const std::string& LostKey() const override { return key_; }

private:
    // Held by value because LostKey hands out a reference, which must stay valid as long as the
    // peer does.
    std::string key_;
};

// The other side on another machine that has not come yet, until `here` says it has.
class LatePeer final : public VersusPeer {
public:
    bool here = false;
    void Begin(const GameInfo&) override {}
    void Tell(const VersusEvent&) override {}
    void Poll(float, std::vector<VersusEvent>&) override {}
    // Asked again as the match runs, so flipping here during the intro is enough to let it go on.
    bool Ready() override { return here; }
};

// Holds the intro past its normal length with the peer away, then lets the peer arrive and expects
// the tap call to replace the waiting line.
TEST(VersusDriver, WhileTheOtherSideIsAwayTheIntroWaitsAndSaysSoInsteadOfCallingForATap) {
    VersusMatch m;
    auto peer = std::make_shared<LatePeer>();
    m.driver().peer = peer;
    GameScript& g = m.match.game();
    m.match.Seconds(8);  // longer than an intro lasts
    EXPECT_TRUE(g.gameIntro) << "no play without the other side";
    EXPECT_EQ(g.multiMessage->text(), Localization::Get("Versus.Waiting"));
    EXPECT_FALSE(g.introMessage->activeSelf()) << "a tap would do nothing";
    m.match.Frames(1);
    peer->here = true;
    m.match.Frames(1);
    EXPECT_TRUE(g.introMessage->activeSelf());
    EXPECT_FALSE(g.multiMessage->gameObject()->activeSelf());
    // No tap is sent, so the intro has to end by itself within this time.
    m.match.Seconds(1.5f);
    EXPECT_FALSE(g.gameIntro) << "play begins a moment after the other side came";
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from 0 to 10
// and b starting at 10, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Builds a fresh match for each pair of language and reason, 12 in all, because the text's width
// and so its fit depend on both.
TEST(VersusDriver, WhyTheOtherSideHasGoneStaysOnTheResultsClearOfTheirLinesInEveryLanguage) {
    for (const char* language : {"en", "de", "es"})
        for (const char* key : {"Versus.PeerLost", "Versus.Refused", "Versus.NobodyJoined", "Versus.NoGameToJoin"}) {
            VersusMatch m;
            // Set before the peer is put in and frames run, so that the reason is written in this
            // language.
            Localization::SetLanguage(language);
            m.driver().peer = std::make_shared<GonePeer>(key);
            m.match.Frames(2);
            GameScript& g = m.match.game();
            ASSERT_TRUE(g.gameOverObj->activeSelf()) << "the results are up";
            EXPECT_FALSE(g.multiMessage->gameObject()->activeInHierarchy()) << "no message line over the results";
            GameObject* reason = g.gameOverObj->FindChild(VersusDriver::kEndReasonName);
            ASSERT_TRUE(reason && reason->activeInHierarchy()) << language << " " << key;
            const Rect r = reason->GetComponent<Label>()->ScreenRect();
            EXPECT_EQ(reason->GetComponent<Label>()->text(), Localization::Get(key));
            const Rect panel = g.gameOverObj->FindChild("Back")->GetComponent<Widget>()->ScreenRect();
            // Only the width is held to the panel; the vertical position is covered by the overlap
            // checks that follow.
            EXPECT_TRUE(r.x >= panel.x && r.x + r.width <= panel.x + panel.width)
                << language << ": " << key << " is wider than the results";
            for (Label* line : {g.endMode.Get(), g.endScoreLabel.Get(), g.endScore.Get(), g.endStatistic.Get()})
                EXPECT_FALSE(Overlap(r, line->ScreenRect())) << language << ": " << key << " runs across \"" << line->text() << "\"";
            // The language is shared by the whole process, so it goes back to English before the
            // next match is built.
            Localization::SetLanguage("en");
        }
}

TEST(VersusDriver, APausedMatchResumesFromThePausePanel) {
    VersusMatch m;
    m.match.StartPlay();
    GameScript& g = m.match.game();
    g.gameButton->BtnPause();
    ASSERT_TRUE(Setting::gamePaused);
    const float clock = Security::getTimer();
    m.match.Seconds(3);
    // Compared for exact equality: three seconds of frames must not take even one step off the
    // clock.
    EXPECT_EQ(Security::getTimer(), clock) << "both sides stop with the clock";
    g.gameButton->BtnResume();
    EXPECT_FALSE(Setting::gamePaused) << "against the computer the pause panel's resume works";
    m.match.Seconds(2);
    // The clock counts down, so a smaller value shows that it runs again.
    EXPECT_LT(Security::getTimer(), clock);
}

// Plays until the driver declares the match finished, then checks that winner, results panel and
// reported scores all agree with the two totals.
TEST(VersusDriver, PlaysAWholeMatchWithBothSidesScoringAndNamesTheWinner) {
    VersusMatch m(3);
    GameScript& g = m.match.game();
    m.match.StartPlay();
    ASSERT_TRUE(g.multiMessage->gameObject()->activeSelf()) << "\"Your turn\" as play begins";
    // The player throws straight at the hoop whenever a ball is in the hands.
    for (int i = 0; i < 60 * 75 && !m.driver().finished(); ++i) {
        // Throws only with a ball in the hands, none in play and time left on the clock. The
        // loop's bound of 60 * 75 = 4500 passes makes a match that never ends fail at the
        // assertion below instead of hanging.
        if (!g.BallInPlay() && g.ball && Security::getTimer() > 0) m.match.SwipeUp(1.0f / 3);
        m.match.Frames(1);
    }
    ASSERT_TRUE(m.driver().finished());
    EXPECT_LE(Security::getTimer(), 0);
    EXPECT_GT(Security::getScore(), 0);
    EXPECT_GT(m.opponent().score, 0);
    // Worked out here from the two scores, so the driver's answer is checked for whichever side
    // happens to win.
    const std::string expected = Security::getScore() > m.opponent().score   ? "player"
                                 : Security::getScore() < m.opponent().score ? "opponent"
                                                                             : "draw";
    EXPECT_EQ(m.driver().winner(), expected);
    EXPECT_TRUE(g.gameOverObj->activeSelf());
    EXPECT_EQ(g.endScore->text(), std::to_string(Security::getScore()) + " : " + std::to_string(m.opponent().score));
    EXPECT_FALSE(g.endHscore->gameObject()->activeSelf()) << "no best score in a versus match";
    EXPECT_EQ(m.driver().info()->score2(), m.opponent().score);
    // A throw still pending at this point would mean that the final score was fixed before its
    // ball was settled.
    for (const auto& t : g.throws()) EXPECT_NE(t.outcome, ThrowOutcome::Pending) << "every ball counted before the end";
}

}  // namespace
}  // namespace hf::test
