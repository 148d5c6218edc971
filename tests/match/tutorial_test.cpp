// The training match on the real scene, played through the input layer: each step judges the
// player's own shot, a failure repeats the step, the finished screen's continue control and the Back
// key end the tutorial for good, and what it stores (its steps, durations and time stamps).
#include "ball/Effects.h"
#include "match/AnimPlay.h"
#include "match/Extensions.h"
#include "match/MatchFixture.h"
#include "match/MatchScene.h"
#include "platform/anim/Animation.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"
#include "state/Security.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

#include <functional>

namespace hf::test {
namespace {

using namespace std::chrono;

// The swipes of the hints, as fractions of the screen: the straight shot's third of the height,
// and the bank shot's longer swipe drifting right.
constexpr float kStraight = 1 / 3.0f;
constexpr float kBankUp = 0.55f, kBankDrift = 0.247f;

// 2027-01-02 09:30:00.250 UTC and a moment later, in milliseconds since 1970.
constexpr std::int64_t kStartMs = 1798882200250, kEndMs = 1798882290999;

class TutorialTest : public ::testing::Test {
protected:
    // `prepareStore` sets what the player chose before the match (the settings it reads).
    explicit TutorialTest(const std::function<void()>& prepareStore = {}) : m(GameModes::TimeAttack, 1, 0, false, prepareStore) {
        SetClock(kStartMs);
    }
    ~TutorialTest() override { Extensions::SetClock({}); }

    static void SetClock(std::int64_t ms) {
        Extensions::SetClock([ms] { return system_clock::time_point{} + milliseconds(ms); });
    }
    GameScript& g() { return m.game(); }
    std::pair<int, int> step() { return {g().tutorialNo, g().tutorialState}; }

    // Steps frames until `done`, for at most `seconds` of game time.
    bool Until(const std::function<bool()>& done, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) m.Frames(1);
        return done();
    }
    bool UntilStep(int no, int state) {
        return Until([&] { return step() == std::pair{no, state}; });
    }
    void PressKey(KeyCode key) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = key;
        Input::Inject(e);
        m.Frames(1);
        e.type = InputEvent::Type::KeyUp;
        Input::Inject(e);
        m.Frames(1);
    }
    void TapAt(Vec2 p) {
        m.Touch(InputEvent::Type::TouchDown, p);
        m.Touch(InputEvent::Type::TouchUp, p);
    }
    // Through the first step with a good shot, onto the bank shot's turn.
    void ToBankTurn() {
        m.StartPlay();
        ASSERT_TRUE(UntilStep(1, 1));
        m.SwipeUp(kStraight);
        ASSERT_TRUE(UntilStep(1, 3));
        m.Tap();
        ASSERT_TRUE(UntilStep(2, 1));
    }
    bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

    MatchFixture m;
};

TEST_F(TutorialTest, TheFirstMatchIsTheTrainingInArcadeWhateverTheMenuChose) {
    EXPECT_TRUE(g().tutorialMode);
    EXPECT_EQ(Setting::currentMode, GameModes::Arcade);
    EXPECT_EQ(UserPrefs::GetString(PrefKey::ViewMode, ""), "out");
    EXPECT_EQ(FindLabel(g().introMessage, "Label")->text(), "[00D0FF]TRAINING MODE[-]\nTap to continue");
    m.StartPlay();
    EXPECT_EQ(step(), std::pair(1, 0));
    EXPECT_EQ(UserPrefs::GetString(PrefKey::TutorialStartTimeStamp, ""), std::to_string(kStartMs));
    EXPECT_TRUE(Shown(g().pauseBtn)) << "the close button";
    EXPECT_EQ(g().pauseBtnIcon->texture, g().tutorailCloseButtonIcon);
    EXPECT_FALSE(Shown(g().playerBoard));
    EXPECT_FALSE(g().IsInvoking("LevelTimer") || g().IsInvoking("ShowBonus")) << "no clock and no random bonus";
}

TEST_F(TutorialTest, AMissedStraightShotRepeatsTheStepAndAGoodOneMovesOn) {
    m.StartPlay();
    const float began = Time::time();
    // The demonstration throws by itself; a swipe during it throws nothing.
    m.SwipeUp(kStraight);
    ASSERT_TRUE(UntilStep(1, 1));
    ASSERT_EQ(g().throws().size(), 1u) << "only the demonstration's";
    EXPECT_TRUE(Shown(g().tutorialFinger) && Shown(g().tutorialBar) && Shown(g().gamePowerObj));
    EXPECT_EQ(g().tutorialInfo->text(), "Swipe up to shoot");
    EXPECT_TRUE(g().tutorialFinger->GetComponent<Animation>()->IsPlaying("tutorial1"));

    // Far too strong: over the hoop.
    m.SwipeUp(0.7f);
    EXPECT_FALSE(Shown(g().tutorialObj)) << "the overlay makes way for the throw";
    ASSERT_TRUE(UntilStep(1, 2));
    EXPECT_EQ(g().tutorialMessage->text(), "[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue");
    EXPECT_FALSE(Shown(g().tutorialInfoObj));
    EXPECT_EQ(Security::getBall(), 4) << "a miss costs a ball";
    m.Seconds(3);
    EXPECT_EQ(step(), std::pair(1, 2)) << "it waits for the tap";

    m.Tap();
    EXPECT_EQ(step(), std::pair(1, 1)) << "the step again, with a new ball";
    EXPECT_TRUE(Shown(g().tutorialInfoObj));
    m.SwipeUp(kStraight);
    ASSERT_TRUE(UntilStep(1, 3));
    EXPECT_EQ(g().tutorialMessage->text(), "[00D0FF]CONGRATS![-]\nTap to continue");
    EXPECT_EQ(Security::getScore(), 0) << "a training basket scores nothing";
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TutorialLastCompletedStep, 0), 1);
    // Both attempts count, from the step's first start.
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::TutorialStepDuration(1), -1), static_cast<int>(Time::time() - began));
    EXPECT_GE(UserPrefs::GetInt(PrefKey::TutorialStepDuration(1), -1), 7);

    m.Tap();
    EXPECT_EQ(step(), std::pair(2, 0));
    EXPECT_NE(Setting::currentBonus, GameBonus::None) << "the bonus to take is lit";
}

TEST_F(TutorialTest, ASwipeTooWeakToThrowKeepsTheTurnAndTheInstruction) {
    m.StartPlay();
    ASSERT_TRUE(UntilStep(1, 1));
    const std::size_t throwsBefore = g().throws().size();
    m.SwipeUp(0.06f);
    m.Seconds(1);
    EXPECT_EQ(g().throws().size(), throwsBefore) << "nothing thrown";
    EXPECT_EQ(step(), std::pair(1, 1));
    EXPECT_TRUE(Shown(g().tutorialInfoObj)) << "the instruction stays";
    EXPECT_FALSE(Shown(g().tutorialFinger) || Shown(g().tutorialBar)) << "the hints went with the touch";
    m.SwipeUp(kStraight);
    EXPECT_TRUE(UntilStep(1, 3)) << "the ball is still there to throw";
}

// A swipe in the --input format, one line a frame: down at the bottom middle, through the heights
// `ys`, then the touch `ends` ("up" or "cancel") at the last of them.
std::string Swipe(const std::vector<int>& ys, const char* ends = "up") {
    std::string script = R"({"frame": 0, "touch": "down", "x": 640, "y": 150})"
                         "\n";
    int frame = 0;
    for (int y : ys)
        script += R"({"frame": )" + std::to_string(++frame) + R"(, "touch": "move", "x": 640, "y": )" + std::to_string(y) + "}\n";
    return script + R"({"frame": )" + std::to_string(++frame) + R"(, "touch": ")" + ends + R"(", "x": 640, "y": )" +
           std::to_string(ys.back()) + "}\n";
}
const std::vector<int> kToTheTop{220, 290, 360, 430, 500, 570, 640, 720};
const std::vector<int> kStraightSwipe{180, 210, 240, 270, 300, 330, 360, 390};

// A drag that runs on past the top of the window and lifts there throws as one lifted at the edge:
// the window's edge bounds the swipe as a touch screen's does. (Two trainings of the same seed, so
// that the player's first ball bends the swipe by the same curve.)
TEST(TutorialSwipe, ASwipeThatEndsOffTheScreenThrowsAsOneThatEndsAtItsEdge) {
    auto firstThrow = [](const std::vector<int>& ys) {
        MatchFixture m(GameModes::Arcade, 1, 0, /*tutorialDone=*/false);
        m.StartPlay();
        GameScript& g = m.game();
        for (int i = 0; i < 600 && g.tutorialState != 1; ++i) m.Frames(1);
        const std::size_t before = g.throws().size();
        m.Play(Swipe(ys));
        m.Seconds(1);
        EXPECT_EQ(g.throws().size(), before + 1);
        return g.throws().back().power;
    };
    std::vector<int> past = kToTheTop;
    past.insert(past.end(), {1000, 1500, 2200});
    EXPECT_FLOAT_EQ(firstThrow(past), firstThrow(kToTheTop));
}

// A touch taken away mid-swipe (the window losing the focus) throws nothing and leaves the turn as
// it was: the instruction up, the trail faded rather than left behind, the ball still to throw.
TEST_F(TutorialTest, ATouchCancelledMidSwipeThrowsNothingAndTheBallWaits) {
    m.StartPlay();
    ASSERT_TRUE(UntilStep(1, 1));
    const std::size_t throwsBefore = g().throws().size();
    m.Play(Swipe(kStraightSwipe, "cancel"));
    m.Seconds(2);
    EXPECT_EQ(g().throws().size(), throwsBefore);
    EXPECT_EQ(step(), std::pair(1, 1));
    EXPECT_TRUE(Shown(g().tutorialInfoObj));
    EXPECT_FALSE(g()._trailController->drawing()) << "the trail does not follow a touch that is gone";
    m.Play(Swipe(kStraightSwipe));
    EXPECT_TRUE(UntilStep(1, 3)) << "the same swipe, lifted, passes the step";
}

class TutorialWithoutTrail : public TutorialTest {
protected:
    TutorialWithoutTrail() : TutorialTest([] { UserPrefs::SetInt(PrefKey::Trail, 0); }) {}
};

// With the swipe trail switched off nothing draws under the finger, so the hints stay to follow.
TEST_F(TutorialWithoutTrail, TheHintsStayThroughASwipeAndGoWithTheThrow) {
    ASSERT_FALSE(g().IsTrailEnabled());
    m.StartPlay();
    ASSERT_TRUE(UntilStep(1, 1));
    const std::size_t throwsBefore = g().throws().size();
    m.Play(R"({"frame": 0, "touch": "down", "x": 640, "y": 150}
{"frame": 1, "touch": "move", "x": 640, "y": 165}
{"frame": 2, "touch": "move", "x": 640, "y": 180})");
    EXPECT_TRUE(Shown(g().tutorialFinger) && Shown(g().tutorialBar)) << "during the swipe";
    m.Play(R"({"frame": 0, "touch": "up", "x": 640, "y": 180})");
    m.Seconds(1);
    EXPECT_EQ(g().throws().size(), throwsBefore) << "too short to throw";
    EXPECT_TRUE(Shown(g().tutorialFinger) && Shown(g().tutorialBar) && Shown(g().tutorialInfoObj));
    m.Play(Swipe(kStraightSwipe));
    EXPECT_FALSE(Shown(g().tutorialObj)) << "the overlay makes way for the throw";
    EXPECT_TRUE(UntilStep(1, 3));
}

// Something named "EarnCup" in the scene holds the finished screen back at the last step's tap;
// the close button still ends the tutorial for good.
TEST_F(TutorialTest, AnEarnCupInTheSceneHoldsTheFinishedScreenBack) {
    ToBankTurn();
    m.SwipeUp(kBankUp, 8, kBankDrift);
    ASSERT_TRUE(UntilStep(2, 3));
    GameObject::Create("EarnCup");
    m.Play(R"({"frame": 0, "touch": "down", "x": 640, "y": 360}
{"frame": 1, "touch": "up", "x": 640, "y": 360})");
    m.Seconds(1);
    EXPECT_FALSE(Shown(g().helpObject));
    EXPECT_FALSE(Shown(g().tutorialObj) || Shown(g().gamePowerObj));
    EXPECT_EQ(step(), std::pair(2, 3));
    ASSERT_TRUE(Shown(g().pauseBtn));
    m.Play(R"({"frame": 0, "tap": "PauseBtn/Button"})");
    m.Frames(2);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Tutorial, 0), 1);
    EXPECT_EQ(m.engine().scenes().activeSceneName(), "MainMenu");
}

struct BankCase {
    const char* name;
    float up, drift;
    const char* outcome;  // how the ball ended
    int state;            // 3 passed, 2 failed
};

class BankShot : public TutorialTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankShot, OnlyTheBankShotThatTakesTheBonusPassesTheSecondStep) {
    ToBankTurn();
    EXPECT_EQ(g().tutorialInfo->text(), "Bank shot gives you bonus");
    const int throwsBefore = static_cast<int>(g().throws().size());
    m.SwipeUp(GetParam().up, 8, GetParam().drift);
    ASSERT_TRUE(Until([&] { return g().tutorialState >= 2; }));
    EXPECT_STREQ(OutcomeName(g().throws().back().outcome), GetParam().outcome);
    EXPECT_EQ(step(), std::pair(2, GetParam().state));
    EXPECT_EQ(static_cast<int>(g().throws().size()), throwsBefore + 1);
    if (GetParam().state == 2)
        EXPECT_EQ(g().tutorialMessage->text(), "[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot");
    else
        EXPECT_EQ(UserPrefs::GetInt(PrefKey::TutorialLastCompletedStep, 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, BankShot,
                         ::testing::Values(BankCase{"Bank", kBankUp, kBankDrift, "bank", 3},
                                           BankCase{"CleanBasketMissesTheBoard", kStraight, 0, "clean", 2},
                                           BankCase{"WideOfTheBoard", kBankUp, 0.32f, "miss", 2},
                                           BankCase{"ShortOfTheBoard", 0.45f, kBankDrift, "miss", 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TutorialTest, TheFinishedScreensContinueEndsItForGood) {
    ToBankTurn();
    m.SwipeUp(kBankUp, 8, kBankDrift);
    ASSERT_TRUE(UntilStep(2, 3));
    m.Tap();
    EXPECT_TRUE(Shown(g().helpObject));
    EXPECT_FALSE(Shown(g().tutorialObj));
    EXPECT_FALSE(Shown(g().gamePowerObj));
    EXPECT_FALSE(g().pauseBtnIcon->gameObject()->activeInHierarchy());
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Tutorial, 0), 0) << "not until the player leaves";

    SetClock(kEndMs);
    GameObject* go = g().helpObject->FindChild("Continue");
    ASSERT_NE(go, nullptr);
    TapAt(go->GetComponent<Image>()->ScreenRect().center());
    m.Frames(2);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Tutorial, 0), 1);
    EXPECT_EQ(UserPrefs::GetString(PrefKey::TutorialEndTimeStamp, ""), std::to_string(kEndMs));
    EXPECT_EQ(m.engine().scenes().activeSceneName(), "MainMenu");
}

TEST_F(TutorialTest, TheFinishedScreenAnswersTheKeys) {
    ToBankTurn();
    m.SwipeUp(kBankUp, 8, kBankDrift);
    ASSERT_TRUE(UntilStep(2, 3));
    PressKey(KeyCode::Space);  // a tap of the keyboard's throw goes on, as a touch does
    ASSERT_TRUE(Until([&] { return Shown(g().helpObject); }, 1));
    PressKey(KeyCode::Return);
    m.Frames(2);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Tutorial, 0), 1);
    EXPECT_EQ(m.engine().scenes().activeSceneName(), "MainMenu");
}

TEST_F(TutorialTest, TheBackKeyInTheMiddleEndsItForGood) {
    m.StartPlay();
    ASSERT_TRUE(UntilStep(1, 1));
    SetClock(kEndMs);
    PressKey(KeyCode::Back);
    m.Frames(1);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Tutorial, 0), 1);
    EXPECT_EQ(UserPrefs::GetString(PrefKey::TutorialEndTimeStamp, ""), std::to_string(kEndMs));
    EXPECT_FALSE(UserPrefs::HasKey(PrefKey::TutorialLastCompletedStep)) << "no step was passed";
    EXPECT_EQ(m.engine().scenes().activeSceneName(), "MainMenu");
}

TEST_F(TutorialTest, TheHintsMoveOnRealTimeWhileTheGameStandsStill) {
    m.StartPlay();
    ASSERT_TRUE(UntilStep(1, 1));
    Time::SetTimeScale(0);
    GameObject* hand = g().tutorialFinger->FindChild("Hand");
    const Vec3 before = hand->transform().localPosition();
    const float gameTime = Time::time();
    m.Seconds(0.5f);
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_NE(hand->transform().localPosition(), before) << "the finger slid on";
    // Stop ends every hint routine: the pose holds.
    AnimPlay::Stop();
    m.Frames(2);
    const Vec3 held = hand->transform().localPosition();
    m.Seconds(0.3f);
    EXPECT_EQ(hand->transform().localPosition(), held);
    Time::SetTimeScale(1);
}

TEST(Extensions, UnixTimeNowIsWholeMillisecondsOfUtcTruncatedTowardZero) {
    struct Case {
        nanoseconds sinceEpoch;
        std::int64_t ms;
    };
    for (const Case& c : {Case{nanoseconds(0), 0}, Case{microseconds(999), 0}, Case{microseconds(-999), 0},
                          Case{milliseconds(-1500), -1500}, Case{milliseconds(kStartMs) + microseconds(700), kStartMs}}) {
        Extensions::SetClock([&] { return system_clock::time_point{} + duration_cast<system_clock::duration>(c.sinceEpoch); });
        EXPECT_EQ(Extensions::UnixTimeNow(), c.ms) << c.sinceEpoch.count() << " ns";
    }
    Extensions::SetClock({});
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(Extensions::UnixTimeNow()), static_cast<double>(now), 60'000) << "the system's clock again";
}

}  // namespace
}  // namespace hf::test
