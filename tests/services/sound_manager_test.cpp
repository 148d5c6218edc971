// The sound service as the scenes use it: made from its template, its volume rules, the loops that
// never restart, the pitch freeze of a pause, the delayed one-shot, and one manager for a whole run
// however the player goes between scenes.
#include "audio/AudioFixture.h"
#include "content/Content.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "content/sounds/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "services/SoundManager.h"

#include <gtest/gtest.h>

namespace hf {
namespace {
namespace names = content::sounds;

// Plays sounds through the manager's own calls and reads the outcome from its audio sources: clip,
// volume, pitch, position and the gain of each voice. The fixture builds an engine with audio,
// registers the content and then makes the manager, in that order, and its tests share the manager
// and main pointers. Time moves only when a test runs frames, each a sixtieth of a second of game
// time at normal speed, so expected positions follow from frame counts. The last test leaves the
// fixture class aside and loads scenes one after another, counting the managers left alive.
std::shared_ptr<AudioClip> Clip(std::string_view path) { return Resources::Load<AudioClip>(path); }

// GoogleTest builds a new instance for each test, so volumes, loops and pending one-shots do not
// carry over from one test to the next. The two pointers are borrowed: the objects belong to the
// engine inside fx.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterAll();
        manager = names::CreateSoundManagerIfMissing();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // manager and main without checking them.
        ASSERT_TRUE(manager);
        main = manager->mainSource();
        ASSERT_TRUE(main);
    }
    test::AudioFixture fx;
    SoundManager* manager = nullptr;
    AudioSource* main = nullptr;
};

TEST_F(SoundManagerTest, TheTemplateWiresEverySourceWithItsClip) {
    EXPECT_EQ(manager->gameObject()->Name(), "SoundManager");
    EXPECT_TRUE(manager->gameObject()->persistent());
    EXPECT_FLOAT_EQ(manager->soundsVolume, 1);
    struct Wired {
        Ref<AudioSource> source;
        const char* child;
        std::string_view clip;
        bool loop;
    };
    // An empty clip name means the source must hold no clip. The basket source is wired that way
    // because its sound is handed over with each PlayBasketCount call.
    for (const Wired& w :
         {Wired{manager->fireSound, "FireSound", names::kFireLoop, true}, Wired{manager->ambiance, "Ambiance", names::kCrowd, true},
          Wired{manager->stars, "Stars", names::kStarsLoop, true}, Wired{manager->basketSound, "BasketSound", {}, false},
          Wired{manager->basketChainSound, "BasketChainSound", names::kSwish, false}}) {
        ASSERT_TRUE(w.source) << w.child;
        // A reference still pointing into the template would have the right clip and loop flag, so
        // only comparing with the child found under this instance tells them apart.
        EXPECT_EQ(w.source->gameObject(), manager->gameObject()->FindChild(w.child)) << "the copy's own child";
        EXPECT_EQ(w.source->clip, w.clip.empty() ? nullptr : Clip(w.clip)) << w.child;
        EXPECT_EQ(w.source->loop, w.loop) << w.child;
        EXPECT_FALSE(w.source->isPlaying()) << w.child;
    }
}

// Every effect follows the effect volume, the fire loop and the basket sounds too: the SOUND switch
// stores 0, and off is silence.
TEST_F(SoundManagerTest, EveryEffectFollowsTheEffectVolume) {
    // The zero pass comes second on purpose of the check: the loops are still playing from the
    // first pass, so their volume has to drop on a source already running. In the first pass the
    // fire loop gets 0.75 * 0.25 = 0.1875 and the rim hit 0.75 * 0.8 = 0.6.
    for (float stored : {0.75f, 0.0f}) {
        SCOPED_TRACE(stored);
        manager->soundsVolume = stored;
        // Clears the one-shots of the pass before, so the count is 2 again and voices 0 and 1 are
        // the rim hit and the beep of this pass.
        main->Stop();
        manager->PlayOneShot(Clip(names::kRimHit), 0.8f);
        manager->PlayOneShot(Clip(names::kBeep));
        manager->PlayAmbiance(0.04f);
        manager->PlayFireSound();
        manager->PlayStarsSound();
        ASSERT_EQ(main->oneShotCount(), 2u);
        EXPECT_FLOAT_EQ(main->GainOf(main->voices()[0]), stored * 0.8f);
        EXPECT_FLOAT_EQ(main->GainOf(main->voices()[1]), stored);
        EXPECT_FLOAT_EQ(manager->ambiance->volume, stored * 0.04f);
        EXPECT_FLOAT_EQ(manager->stars->volume, stored);
        EXPECT_FLOAT_EQ(manager->fireSound->volume, stored * 0.25f);
        // Holds at volume 0 too: silence is a gain of zero, not a stopped loop.
        EXPECT_TRUE(manager->fireSound->isPlaying());
    }
    manager->PlayOneShot(nullptr, 1);  // an absent clip plays nothing
    EXPECT_EQ(main->oneShotCount(), 2u);
}

TEST_F(SoundManagerTest, LoopsAreNeverRestartedButTheirVolumeIsSet) {
    manager->PlayFireSound();
    manager->PlayAmbiance(0.04f);
    // 31 frames are about 0.52 s, enough to tell a loop that ran on from one sent back to its
    // start.
    fx.Frames(31);
    const float fireAt = manager->fireSound->time(), crowdAt = manager->ambiance->time();
    EXPECT_GT(fireAt, 0.4f);
    manager->PlayFireSound();
    manager->soundsVolume = 0.5f;
    // No frame runs between the readings above and the checks below, so the positions must match
    // exactly. The volume still changes, to 0.5 * 0.1 = 0.05.
    manager->PlayAmbiance(0.1f);
    EXPECT_FLOAT_EQ(manager->fireSound->time(), fireAt);
    EXPECT_FLOAT_EQ(manager->ambiance->time(), crowdAt);
    EXPECT_FLOAT_EQ(manager->ambiance->volume, 0.05f);
    manager->StopFireSound();
    manager->StopAmbiance();
    EXPECT_FALSE(manager->fireSound->isPlaying());
    EXPECT_FALSE(manager->ambiance->isPlaying());
}

TEST_F(SoundManagerTest, PitchZeroFreezesTheMainFireAndCrowdOnly) {
    manager->PlayOneShot(Clip(names::kCheer));
    manager->PlayFireSound();
    manager->PlayAmbiance(0.04f);
    manager->PlayStarsSound();
    manager->PlayBasketCount(Clip(names::kCheer), true);
    fx.Frames(10);
    manager->Pitch(0);
    // The order matters to the loops below: entries 0 to 2 are the sources that Pitch reaches,
    // entries 3 to 5 the ones it leaves running.
    const auto positions = [&] {
        return std::vector<double>{main->voices()[0].position,
                                   manager->fireSound->time(),
                                   manager->ambiance->time(),
                                   manager->stars->time(),
                                   manager->basketSound->voices()[0].position,
                                   manager->basketChainSound->time()};
    };
    const auto frozen = positions();
    fx.Frames(12);
    const auto later = positions();
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(later[i], frozen[i]) << "frozen source " << i;
    // 12 frames at normal pitch are 12 / 60 = 0.2 s.
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(later[i] - frozen[i], 0.2, 1e-4) << "the stars and basket sources keep their pitch";
    EXPECT_TRUE(manager->fireSound->isPlaying());
    manager->Pitch(1);
    fx.Frames(6);
    // Six frames add 0.1 s to the frozen position, so the sound resumes where it was held.
    EXPECT_NEAR(manager->fireSound->time() - later[1], 0.1, 1e-4);
    EXPECT_NEAR(main->voices()[0].position - later[0], 0.1, 1e-4);
}

TEST_F(SoundManagerTest, ChildSourcesByName) {
    manager->soundsVolume = 0.5f;
    // A negative pitch is clamped to 0, so a source cannot be made to run backwards this way.
    manager->SetPitch("Stars", -2);
    EXPECT_FLOAT_EQ(manager->stars->pitch, 0);
    manager->SetPitch("Stars", 1.5f);
    EXPECT_FLOAT_EQ(manager->stars->pitch, 1.5f);
    manager->PlaySound("Stars", 0.6f);
    EXPECT_FLOAT_EQ(manager->stars->volume, 0.3f);
    EXPECT_TRUE(manager->stars->isPlaying());
    manager->PlaySound("NoSuchChild", 1);  // nothing there, nothing played
    manager->SetPitch("NoSuchChild", 1);
    // Given a clip instead of a child's name, PlaySound loads it into the main source and plays it
    // as that source's own sound, not as a one-shot, at the effect volume.
    manager->PlaySound(Clip(names::kHorn));
    EXPECT_EQ(main->clip, Clip(names::kHorn));
    EXPECT_FLOAT_EQ(main->volume, 0.5f);
    EXPECT_TRUE(main->isPlaying());
    manager->StopSound();
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(SoundManagerTest, BasketCountVolumesAreScaledByTheEffectVolume) {
    struct Case {
        float effects;
        bool perfect;
        float crowd, net;  // the gains heard
    };
    // A perfect basket has the crowd at 1 and the net at 0.7, any other the crowd at 0.3 and the
    // net at 1, each times the effect volume. With effects at 0.5 a perfect one gives 0.5 and 0.5
    // * 0.7 = 0.35.
    for (const Case c :
         {Case{1, true, 1, 0.7f}, Case{1, false, 0.3f, 1}, Case{0.5f, true, 0.5f, 0.35f}, Case{0, true, 0, 0}, Case{0, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.effects << " perfect " << c.perfect);
        manager->soundsVolume = c.effects;
        // Drops the cheer of the case before, so the single voice read below belongs to this case.
        manager->basketSound->Stop();
        manager->PlayBasketCount(Clip(names::kCheer), c.perfect);
        ASSERT_EQ(manager->basketSound->oneShotCount(), 1u);
        EXPECT_FLOAT_EQ(manager->basketSound->GainOf(manager->basketSound->voices()[0]), c.crowd);
        ASSERT_TRUE(manager->basketChainSound->isPlaying());
        EXPECT_FLOAT_EQ(manager->basketChainSound->GainOf(manager->basketChainSound->voices()[0]), c.net);
    }
}

TEST_F(SoundManagerTest, APlayingFireLoopFollowsTheEffectVolumeAtOnce) {
    manager->PlayFireSound();
    // No Play call follows, so SetVolumes itself has to reach the running loop. It plays on at 0
    // and comes back at 0.8 * 0.25 = 0.2.
    manager->SetVolumes(0, 1);
    EXPECT_FLOAT_EQ(manager->fireSound->volume, 0);
    manager->SetVolumes(0.8f, 1);
    EXPECT_FLOAT_EQ(manager->fireSound->volume, 0.2f);
    EXPECT_TRUE(manager->fireSound->isPlaying());
}

TEST_F(SoundManagerTest, StopAllLeavesSourcesOnInactiveChildrenAlone) {
    GameObject* extra = GameObject::Create("Extra", manager->gameObject());
    auto* hidden = extra->AddComponent<AudioSource>();
    extra->SetActive(false);
    hidden->clip = Clip(names::kCrowd);
    hidden->Play();  // asked while inactive: it waits there
    manager->PlayFireSound();
    manager->PlayStarsSound();
    manager->PlayOneShot(Clip(names::kBeep));
    // Reaches the loops on active children and the one-shots on the main source, while the request
    // waiting on the inactive child stays in place.
    manager->StopAll();
    EXPECT_FALSE(manager->fireSound->isPlaying());
    EXPECT_FALSE(manager->stars->isPlaying());
    EXPECT_EQ(main->oneShotCount(), 0u);
    EXPECT_TRUE(hidden->isPlaying());
}

TEST_F(SoundManagerTest, ADelayedOneShotWaitsOnGameTimeAndPlaysTheLastClipAsked) {
    manager->soundsVolume = 0.5f;
    manager->PlayOneShotDelayed(Clip(names::kBeep), 0.5f);
    // Both delays keep running but share one remembered clip, which this call overwrites before
    // either is due.
    manager->PlayOneShotDelayed(Clip(names::kAlert), 0.3f);
    Time::SetTimeScale(0);  // a paused match holds it
    // 60 frames would be a full second, longer than both delays, if game time were moving.
    fx.Frames(60);
    EXPECT_EQ(main->oneShotCount(), 0u);
    Time::SetTimeScale(1);
    // 19 frames are about 0.317 s, past the 0.3 s delay only. The 12 after them bring the total to
    // about 0.517 s, past the 0.5 s one.
    fx.Frames(19);
    ASSERT_EQ(main->oneShotCount(), 1u);
    fx.Frames(12);
    ASSERT_EQ(main->oneShotCount(), 2u);
    for (const auto& v : main->voices()) {
        EXPECT_EQ(v.clip, Clip(names::kAlert)) << "both calls play the second clip";
        EXPECT_FLOAT_EQ(v.volumeScale, 0.5f);
    }
}

TEST_F(SoundManagerTest, MusicRequestsAreKeptAndPlayNothing) {
    manager->PlayMusic(0.7f);
    EXPECT_TRUE(manager->musicRequested);
    EXPECT_FLOAT_EQ(manager->musicVolume, 0.7f);
    manager->StopMusic();
    EXPECT_FALSE(manager->musicRequested);
    for (AudioSource* s : manager->gameObject()->GetComponentsInChildren<AudioSource>()) EXPECT_FALSE(s->isPlaying());
}

// Scenes that start the game make the manager when it is missing; a match scene that brings its own
// copy for direct starts ends up with two, since the manager removes none.
class Starter : public BehaviourOf<Starter> {
public:
    void Awake() override { names::CreateSoundManagerIfMissing(); }
};

// The engine's list can hold empty slots, templates and destroyed objects, so these are filtered
// out before counting. An object counts only if it has both the name and the component.
int ManagersAlive() {
    int n = 0;
    for (const auto& o : Engine::Current().objects())
        if (o && o->Name() == "SoundManager" && !o->isTemplate() && !o->isDestroyed() && o->GetComponent<SoundManager>()) ++n;
    return n;
}

TEST(SoundManagerAcrossScenes, OneManagerAfterMenuMatchMenu) {
    content::RegisterAll();
    SceneManager::Register("SoundTestMenu", -1, [] { GameObject::Create("Menu")->AddComponent<Starter>(); });
    SceneManager::Register("SoundTestMatch", -1, [] { GameObject::Create("Match")->AddComponent<Starter>(); });
    SceneManager::Register("SoundTestOwnCopy", -1, [] {
        // Instantiates the template directly, without the check for an existing manager that
        // Starter relies on.
        GameObject* own = Instantiate(*Resources::LoadTemplate(names::kSoundManagerTemplate));
        // ManagersAlive matches by name, so the copy must carry this one to be counted.
        own->SetName("SoundManager");
    });
    test::AudioFixture fx;
    ASSERT_TRUE(fx.engine().scenes().LoadNow("SoundTestMenu"));
    ASSERT_EQ(ManagersAlive(), 1);
    // A Ref tests false once its object is gone, which lets the loop below check that this very
    // manager survived each load.
    Ref<SoundManager> first = GameObject::Find("SoundManager")->GetComponent<SoundManager>();
    first->PlayAmbiance(0.04f);
    for (const char* scene : {"SoundTestMatch", "SoundTestMenu", "SoundTestMatch"}) {
        fx.engine().scenes().LoadScene(scene);
        fx.Frames(2);
        ASSERT_EQ(fx.engine().scenes().activeSceneName(), scene);
        EXPECT_EQ(ManagersAlive(), 1) << scene;
        ASSERT_TRUE(first) << "the first manager lives on";
        EXPECT_TRUE(first->ambiance->isPlaying()) << "and its crowd plays on through the load";
    }
    fx.engine().scenes().LoadScene("SoundTestOwnCopy");
    fx.Frames(2);
    EXPECT_EQ(ManagersAlive(), 2);
}

}  // namespace
}  // namespace hf
