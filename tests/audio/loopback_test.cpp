// What OpenAL really renders for the game's sources, through a loopback device that renders only
// when asked: a played clip is heard at the volume set, a frozen one is not, a resumed one is again.
#include "audio/AudioFixture.h"
#include "content/Content.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "services/SoundManager.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;

std::shared_ptr<AudioClip> Sine(float hz, float seconds, float amp = 0.5f) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(2 * float(M_PI) * hz * float(i) / kRate);
    return std::make_shared<AudioClip>("sine", kRate, std::move(s));
}

class LoopbackTest : public ::testing::Test {
protected:
    static std::unique_ptr<OpenALBackend> Open() {
        std::string error;
        auto b = OpenALBackend::OpenLoopback(kRate, error);
        EXPECT_TRUE(b) << error;
        return b;
    }
    std::unique_ptr<OpenALBackend> owned = Open();
    OpenALBackend* device = owned.get();
    test::AudioFixture fx{std::move(owned)};

    // Plays `frames` game frames, rendering each one's sound; returns the left channel.
    std::vector<float> Play(int frames) {
        std::vector<float> left;
        for (int f = 0; f < frames; ++f) {
            fx.Frames(1);
            const auto stereo = device->Render(kFrameSamples);
            for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        }
        return left;
    }
    static double Level(const std::vector<float>& s) { return test::Rms(s, s.size() / 2); }  // settled half
};

TEST_F(LoopbackTest, APlayedClipIsHeardAtTheVolumeSet) {
    ASSERT_TRUE(device);
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    EXPECT_LT(Level(Play(5)), 1e-6) << "nothing plays yet";
    s->clip = Sine(440, 1.0f);
    s->loop = true;
    s->Play();
    const double full = Level(Play(10));
    EXPECT_GT(full, 0.05);
    s->volume = 0.5f;
    const double half = Level(Play(10));
    EXPECT_NEAR(half / full, 0.5, 0.05);
    const auto heard = Play(8);
    EXPECT_NEAR(test::ClipFacts(heard, kRate, 0, 4096).peakHz, 440, 15) << "the clip's own tone";
    s->mute = true;
    EXPECT_LT(Level(Play(10)), 1e-4);
}

TEST_F(LoopbackTest, PitchZeroRendersSilenceAndPitchOneResumes) {
    ASSERT_TRUE(device);
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->clip = Sine(440, 3.0f);
    s->Play();
    s->PlayOneShot(Sine(660, 3.0f));
    EXPECT_GT(Level(Play(10)), 0.05);
    s->pitch = 0;
    EXPECT_LT(Level(Play(10)), 1e-4) << "frozen, the clip and its one-shots are silent";
    EXPECT_TRUE(s->isPlaying());
    const float frozenAt = s->time();
    Play(30);
    EXPECT_FLOAT_EQ(s->time(), frozenAt);
    s->pitch = 1;
    EXPECT_GT(Level(Play(10)), 0.05);
    EXPECT_GT(s->time(), frozenAt);
}

TEST_F(LoopbackTest, AClipEndsAndStopSilencesAtOnce) {
    ASSERT_TRUE(device);
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->PlayOneShot(Sine(440, 0.2f));
    EXPECT_GT(test::Rms(Play(6)), 0.05);
    EXPECT_LT(Level(Play(20)), 1e-6) << "over after 0.2 s";
    EXPECT_EQ(device->activeVoices(), 0u);
    s->clip = Sine(440, 5.0f);
    s->Play();
    Play(5);
    s->Stop();
    EXPECT_LT(Level(Play(4)), 1e-6);
}

// Effects that start together add up; past full scale the device limits the sum instead of
// clipping it.
TEST_F(LoopbackTest, EffectsStackingPastFullScaleAreLimitedNotClipped) {
    ASSERT_TRUE(device);
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    const auto loud = Sine(440, 1.0f, 0.9f);
    for (int i = 0; i < 4; ++i) s->PlayOneShot(loud);
    const auto heard = Play(30);
    float peak = 0;
    for (float v : heard) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 1.0f) << "four in-phase voices at 0.9 sum far past 1";
    EXPECT_GT(Level(heard), 0.4) << "and are still heard loud";
}

// A spatial source is heard from where it is, seen from the listener on the camera.
TEST_F(LoopbackTest, ASpatialSourceIsHeardOnItsSideOfTheListener) {
    ASSERT_TRUE(device);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->spatial = true;
    s->clip = Sine(440, 2.0f);
    s->loop = true;
    s->gameObject()->transform().SetPosition({3, 0, 0});  // to the right of a camera looking down +z
    s->Play();
    auto sides = [&] {
        double left = 0, right = 0;
        for (int f = 0; f < 10; ++f) {
            fx.Frames(1);
            const auto stereo = device->Render(kFrameSamples);
            for (std::size_t i = 0; i < stereo.size(); i += 2) left += stereo[i] * stereo[i], right += stereo[i + 1] * stereo[i + 1];
        }
        return std::pair{left, right};
    };
    const auto [left, right] = sides();
    EXPECT_GT(right, 4 * left);
    camera->transform().SetEulerAngles({0, 180, 0});  // turned round: now it is on the left
    const auto [left2, right2] = sides();
    EXPECT_GT(left2, 4 * right2);
}

// The whole chain: the sound manager from its template plays a synthesised clip on the device.
TEST_F(LoopbackTest, TheSoundManagersEffectsAreHeard) {
    ASSERT_TRUE(device);
    content::RegisterAll();
    SoundManager* manager = content::sounds::CreateSoundManagerIfMissing();
    ASSERT_TRUE(manager);
    manager->soundsVolume = 0.75f;
    manager->PlayOneShot(Resources::Load<AudioClip>(content::sounds::kBeep));
    const auto beep = Play(10);
    EXPECT_GT(test::Rms(beep), 0.02);
    EXPECT_NEAR(test::ClipFacts(beep, kRate, 0, 4096).peakHz, 880, 15);
    manager->PlayAmbiance(0.04f);
    manager->Pitch(0);
    EXPECT_LT(Level(Play(10)), 1e-4) << "a paused match is quiet";
    manager->Pitch(1);
    EXPECT_GT(Level(Play(10)), 1e-4) << "the crowd comes back";
}

}  // namespace
}  // namespace hf
