// What a source plays and for how long, as the silent backend keeps it: the same state the game
// and the OpenAL backend work from.
#include "audio/AudioFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// A clip of `seconds` of a quiet tone; its content does not matter to the silent backend.
std::shared_ptr<AudioClip> ToneClip(float seconds, int rate = 1000) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(0.2f * float(i));
    return std::make_shared<AudioClip>("tone", rate, std::move(s));
}

class PlaybackTest : public ::testing::Test {
protected:
    test::AudioFixture fx;
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
};

TEST_F(PlaybackTest, AClipPlaysForItsLengthThenStops) {
    source->clip = ToneClip(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    fx.Frames(1);  // the frame it started in does not count
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    fx.Frames(15);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    fx.Frames(14);
    EXPECT_TRUE(source->isPlaying());
    fx.Frames(2);
    EXPECT_FALSE(source->isPlaying());
    fx.Frames(5);
    source->Play();  // quiet for a while, then played again: it moves on as the first time
    fx.Frames(1 + 15);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
}

TEST_F(PlaybackTest, ALoopWrapsAndPlayRestartsIt) {
    source->clip = ToneClip(0.5f);
    source->loop = true;
    source->Play();
    fx.Frames(1 + 45);  // 0.75 s played
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(PlaybackTest, SoundRunsOnRealTimeAndPitchSetsItsSpeed) {
    source->clip = ToneClip(2.0f);
    source->Play();
    fx.Frames(1);
    Time::SetTimeScale(0);  // a paused match does not stop sound: pitch does
    fx.Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    Time::SetTimeScale(1);
    source->pitch = 0;
    fx.Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    EXPECT_TRUE(source->isPlaying()) << "a frozen source still counts as playing";
    source->pitch = -2;
    fx.Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4) << "below 0 is heard as 0";
    source->pitch = 2;
    fx.Frames(15);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
}

TEST_F(PlaybackTest, OneShotsLayerOverTheClipAndStopEndsAll) {
    source->clip = ToneClip(5.0f);
    source->volume = 0.8f;
    source->Play();
    auto blip = ToneClip(0.1f);
    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(blip, 2.0f);
    source->PlayOneShot(nullptr, 1.0f);  // an absent clip plays nothing
    ASSERT_EQ(source->oneShotCount(), 2u);
    EXPECT_FLOAT_EQ(source->GainOf(source->voices()[1]), 0.4f);
    EXPECT_FLOAT_EQ(source->GainOf(source->voices()[2]), 0.8f) << "a one-shot above 1 is heard at the source's volume";
    source->mute = true;
    EXPECT_FLOAT_EQ(source->GainOf(source->voices()[1]), 0.0f);
    fx.Frames(1 + 7);
    EXPECT_EQ(source->oneShotCount(), 0u) << "one-shots end on their own";
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(blip);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0u);
}

TEST_F(PlaybackTest, ABurstOfOneShotsKeepsTheNewest) {
    auto blip = ToneClip(1.0f);
    for (int i = 0; i < 40; ++i) source->PlayOneShot(blip, float(i) / 40);
    EXPECT_EQ(source->oneShotCount(), 16u);
    EXPECT_FLOAT_EQ(source->voices().back().volumeScale, 39.0f / 40);
}

TEST_F(PlaybackTest, DeactivatedOrDestroyedSourcesFallSilentAndCopiesStartQuiet) {
    source->clip = ToneClip(5.0f);
    source->loop = true;
    source->Play();
    GameObject* copy = Instantiate(*source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(copied->loop);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    copied->Play();
    Destroy(copy);
    fx.Frames(2);
    EXPECT_EQ(std::count(AudioSource::All().begin(), AudioSource::All().end(), copied), 0);
}

TEST_F(PlaybackTest, PlayOnAwakeStartsWhenTheObjectComesIn) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    auto* s = GameObject::Create("loop", holder)->AddComponent<AudioSource>();
    s->clip = ToneClip(1.0f);
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSystemChoice, HeadlessIsSilentWithoutAWord) {
    Log::Capture log;
    auto audio = AudioSystem::ForRun(true);
    EXPECT_TRUE(audio->isSilent());
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

TEST(AudioSystemChoice, NoDeviceGivesOneWarningAndTheSilentBackend) {
    test::EngineFixture fx;
    Log::Capture log;
    auto audio = AudioSystem::ForRun(false, "no such sound card");
    ASSERT_TRUE(audio->isSilent());
    ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_TRUE(log.Contains("no sound device"));
    // The game runs on, and the state is still kept.
    fx.engine().AddSystem(audio.get());
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->clip = ToneClip(1.0f);
    s->Play();
    fx.Frames(31);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    fx.engine().RemoveSystem(audio.get());
}

// A windowed run on a machine with a sound device: OpenAL's null output stands in for the card.
TEST(AudioSystemChoice, ADeviceThatOpensIsUsed) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::EngineFixture fx;
    Log::Capture log;
    auto audio = AudioSystem::ForRun(false);
    ASSERT_FALSE(audio->isSilent()) << log.Joined();
    EXPECT_EQ(audio->backend().name(), "openal");
    fx.engine().AddSystem(audio.get());
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->clip = ToneClip(0.2f, 44100);
    s->Play();
    s->PlayOneShot(s->clip, 0.5f);
    fx.Frames(20);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    fx.engine().RemoveSystem(audio.get());
}

}  // namespace
}  // namespace hf
