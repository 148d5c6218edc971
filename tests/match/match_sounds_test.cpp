// What a player hears and what the statistics keep of a match, on the real match scene: each basket
// counts through the basket sources, the horn, the cheer, the runs of baskets, and the power meter
// filling while a key is held.
#include "ball/CamFollow.h"
#include "match/KeyboardShot.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "ball/Effects.h"
#include "platform/ui/Button.h"
#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "services/SoundManager.h"
#include "state/PrefKeys.h"
#include "state/Security.h"
#include "state/UserPrefs.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

SoundManager& Sounds() {
    GameObject* o = GameObject::Find("SoundManager");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<SoundManager>();
}

// The one-shots a source holds now, by clip name.
std::vector<std::string> OneShots(const AudioSource& s) {
    std::vector<std::string> names;
    for (const auto& v : s.voices())
        if (v.oneShot && v.clip) names.push_back(v.clip->name());
    return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(MatchSounds, EachBasketCountsWithTheCrowdAndTheNet) {
    struct Case {
        bool clean;
        float crowd, net;  // the basket source's one-shot volume, the net's volume
    };
    for (const Case c : {Case{true, 1.0f, 0.7f}, Case{false, 0.3f, 1.0f}}) {
        MatchFixture m(GameModes::TimeAttack);
        m.StartPlay();
        SoundManager& sm = Sounds();
        sm.basketSound->Stop();
        sm.basketChainSound->Stop();
        m.game().ShootEnd(-1, false, false);
        EXPECT_TRUE(sm.basketSound->voices().empty()) << "a miss is no basket";
        EXPECT_FALSE(sm.basketChainSound->isPlaying());
        m.game().ShootEnd(2, c.clean, false);
        ASSERT_EQ(sm.basketSound->voices().size(), 1u) << "clean " << c.clean;
        EXPECT_EQ(sm.basketSound->voices()[0].clip->name(), "cheer");
        EXPECT_FLOAT_EQ(sm.basketSound->GainOf(sm.basketSound->voices()[0]), c.crowd * sm.soundsVolume);
        ASSERT_TRUE(sm.basketChainSound->isPlaying()) << "the net";
        EXPECT_FLOAT_EQ(sm.basketChainSound->GainOf(sm.basketChainSound->voices()[0]), c.net * sm.soundsVolume);
    }
}

// The menu's SOUND switch stores an effect volume of 0: a run of baskets that sets the ball alight
// then plays its cheers, the net, the fire start and the fire loop, every one of them unheard.
TEST(MatchSounds, WithTheSoundOffBasketsAndTheFireAreSilent) {
    MatchFixture m(GameModes::Arcade, 1, 0, true, [] { UserPrefs::SetFloat(PrefKey::SoundEffect, 0); });
    m.StartPlay();
    SoundManager& sm = Sounds();
    m.game().ShootEnd(2, false, false);  // a plain basket: the net at full level, the cheer at 0.3
    for (int i = 0; i < 3; ++i) m.game().ShootEnd(2, true, false);
    ASSERT_TRUE(sm.fireSound->isPlaying()) << "three clean baskets in a row light the fire";
    int voices = 0;
    for (AudioSource* s : sm.gameObject()->GetComponentsInChildren<AudioSource>(false))
        for (const auto& v : s->voices()) {
            ++voices;
            EXPECT_EQ(s->GainOf(v), 0) << s->gameObject()->Name() << " plays " << v.clip->name();
        }
    EXPECT_GE(voices, 5) << "the basket cheer, the net, the fire start, its cheer and the fire loop";
}

// The clock running out on a ball that is on fire: the fire crackles on through the extra time
// offer (play may go on), and falls quiet and goes out when the results show.
TEST(MatchSounds, AFireStillBurningAtTheEndFallsQuietOnTheResults) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    SoundManager& sm = Sounds();
    for (int i = 0; i < 3; ++i) m.game().ShootEnd(2, true, false);
    ASSERT_TRUE(sm.fireSound->isPlaying());
    Security::setTimer(1);
    m.Seconds(1.5f);
    ASSERT_TRUE(Setting::gameEnded);
    EXPECT_TRUE(sm.fireSound->isPlaying()) << "the offer of extra time is up";
    m.Seconds(5.5f);
    ASSERT_TRUE(m.game().gameOverObj->activeSelf());
    EXPECT_FALSE(sm.fireSound->isPlaying());
    const auto* flames = m.game().fire->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(flames, nullptr);
    EXPECT_FALSE(flames->emissionEnabled) << "the ball burns on behind the results";
}

TEST(MatchSounds, TheHornWhenTheClockRunsOutAndTheCheerForANewBestScore) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    AudioSource& main = *Sounds().mainSource();
    m.game().ShootEnd(2, false, false);  // a score to beat the best of an empty store
    Security::setTimer(2);
    m.Seconds(1.5f);
    EXPECT_FALSE(Holds(OneShots(main), "horn")) << "a second left";
    m.Seconds(0.6f);
    EXPECT_TRUE(Holds(OneShots(main), "horn")) << "the clock ran out";
    EXPECT_FALSE(Holds(OneShots(main), "cheer"));
    m.Seconds(4.5f);  // the extra time offer closes by itself first
    ASSERT_TRUE(m.game().gameOverObj->activeSelf());
    EXPECT_TRUE(Holds(OneShots(main), "cheer")) << "a new best score";
}

TEST(MatchSounds, AnArcadeGameEndsOnTheHornAndABallCatchingFireOnTheCheer) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    AudioSource& main = *Sounds().mainSource();
    for (int i = 0; i < 2; ++i) m.game().ShootEnd(2, true, false);
    EXPECT_FALSE(Holds(OneShots(main), "cheer"));
    m.game().ShootEnd(2, true, false);  // the third clean basket lights the fire
    EXPECT_TRUE(Holds(OneShots(main), "fire_start"));
    EXPECT_TRUE(Holds(OneShots(main), "cheer"));
    main.Stop();
    for (int i = 0; i < 5; ++i) m.game().ShootEnd(-1, false, false);
    EXPECT_TRUE(Setting::gameEnded);
    EXPECT_TRUE(Holds(OneShots(main), "horn"));
}

TEST(MatchStatistics, RunsOfBasketsKeepTheBestAndTheCurrent) {
    struct Case {
        const char* shots;  // b basket, c clean, m miss
        int best, current;
    };
    const Case cases[] = {
        {"", 0, 0}, {"m", 0, 0}, {"b", 1, 1}, {"bcb", 3, 3}, {"bbmb", 2, 1}, {"bmcbbm", 3, 0}, {"cccmcc", 3, 2},
    };
    for (const Case& c : cases) {
        MatchFixture m(GameModes::TimeAttack);
        m.StartPlay();
        for (const char* s = c.shots; *s; ++s) m.game().ShootEnd(*s == 'm' ? -1 : 2, *s == 'c', false);
        EXPECT_EQ(m.game().statMaxCombo1, c.best) << c.shots;
        EXPECT_EQ(m.game().statMaxCombo1Tmp, c.current) << c.shots;
        EXPECT_EQ(m.game().statMaxCombo2, 0) << "no second participant";
    }
}

TEST(MatchControls, ThePowerMeterFillsWhileTheKeyIsHeld) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    ASSERT_NE(KeyboardShot::Current(), nullptr);
    Slider& meter = *m.game().userMeterSlider;
    const float empty = meter.value();
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = KeyCode::Space;
    Input::Inject(e);
    m.Seconds(0.3f);
    const float early = meter.value();
    EXPECT_GT(early, empty) << "held, not yet let go";
    m.Seconds(0.3f);
    EXPECT_GT(meter.value(), early) << "and still rising";
    EXPECT_EQ(m.game().statTotalShoot, 0) << "nothing thrown yet";
    const float held = meter.value();
    e.type = InputEvent::Type::KeyUp;
    Input::Inject(e);
    m.Seconds(0.8f);
    EXPECT_EQ(m.game().statTotalShoot, 1);
    EXPECT_NEAR(meter.value(), held, 0.05f) << "the throw has the power the meter showed";
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// Every crowd strip of every arena twitches: the one switched on moves as the match runs, and the
// others carry the same behaviour for when they are chosen.
TEST(MatchCrowd, EveryStripOfEveryArenaMoves) {
    MatchFixture m(GameModes::TimeAttack);
    int strips = 0;
    std::vector<std::pair<MeshRenderer*, Vec2>> live;
    for (const Ref<GameObject>& a : m.game().stadiums) {
        GameObject* arena = a.Get();
        for (MeshRenderer* r : arena->GetComponentsInChildren<MeshRenderer>(true)) {
            if (r->gameObject()->Name() != "Crowd") continue;
            ++strips;
            EXPECT_NE(r->gameObject()->GetComponent<CrowdScript>(), nullptr) << arena->Name();
            if (r->gameObject()->activeInHierarchy()) live.emplace_back(r, r->material().mainTextureOffset);
        }
    }
    EXPECT_GT(strips, 20);
    ASSERT_FALSE(live.empty()) << "the chosen arena has its stands";
    m.Frames(12);
    for (auto& [r, before] : live) EXPECT_NE(r->material().mainTextureOffset, before) << "jumped within eleven frames";
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

TEST(MatchSounds, AButtonPressedClicks) {
    MatchFixture m(GameModes::TimeAttack);
    m.StartPlay();
    AudioSource& main = *Sounds().mainSource();
    main.Stop();
    GameObject* pause = GameObject::Find("PauseBtn/Button");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->GetComponent<Button>()->Click());
    EXPECT_TRUE(Holds(OneShots(main), "click"));
}

}  // namespace
}  // namespace hf::test
