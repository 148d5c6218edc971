/*
 * Builds a complete match in the test process and drives it in steps of a sixtieth of a second.
 * The constructor fills the preference store, seeds the random numbers, loads the scene and runs
 * its first frame; the destructor takes the systems down while the engine still exists. Gestures
 * become events handed to Input::Inject, each followed by a frame in which the engine can act on
 * it. Play lets a ScriptPlayer supply the input instead.
 */
#include "match/MatchFixture.h"

#include "content/Content.h"
#include "platform/app/Options.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/prefs/Prefs.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {

MatchFixture::MatchFixture(GameModes mode, std::uint64_t seed, int difficulty, bool tutorialDone,
                           const std::function<void()>& prepareStore) {
    content::RegisterAll();
    // The store is replaced before the first write, so a test leaves saved preferences alone.
    // prepareStore runs after the two writes below and can override them.
    Prefs::Use(PrefStore::InMemory());
    if (tutorialDone) UserPrefs::SetInt(PrefKey::Tutorial, 1);
    UserPrefs::SetInt(PrefKey::Difficulty, difficulty);
    if (prepareStore) prepareStore();
    Random::Game().Seed(seed);
    Input::Reset();
    Screen::SetSize(1280, 720);
    engine_ = std::make_unique<Engine>();
    Options options;
    options.headless = true;
    content::InstallSystems(*engine_, options);
    Setting::Init();
    // Assigned after Init, so the arguments win over whatever Init put there.
    Setting::currentMode = mode;
    Setting::currentDifficulty = difficulty;
    EXPECT_TRUE(engine_->scenes().LoadNow("GameScene"));
    for (const auto& o : engine_->objects())
        if (auto* g = o ? o->GetComponent<GameScript>() : nullptr) game_ = g;
    EXPECT_NE(game_, nullptr);
    Frames(1);  // Start: the intro is up
}

MatchFixture::~MatchFixture() {
    content::UninstallSystems(*engine_);
    engine_.reset();
    Input::Reset();
}

void MatchFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60.0);
}

void MatchFixture::Play(std::string_view text, int maxFrames) {
    InputScript script;
    std::string error;
    // A failed ASSERT_TRUE returns from Play alone; the calling test runs on.
    ASSERT_TRUE(ParseInputScript(text, script, error)) << error;
    ScriptPlayer player(std::move(script));
    for (int frame = 0; frame < maxFrames && !player.finished(); ++frame) {
        player.Step(frame, frame / 60.0);
        Frames(1);
    }
    ASSERT_TRUE(player.finished()) << "the script had not played out after " << maxFrames << " frames";
}

void MatchFixture::Touch(InputEvent::Type type, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    Input::Inject(e);
    Frames(1);
}

void MatchFixture::Tap() {
    Touch(InputEvent::Type::TouchDown, {640, 360});
    Touch(InputEvent::Type::TouchUp, {640, 360});
}

void MatchFixture::StartPlay() {
    Tap();
    Frames(2);
    ASSERT_FALSE(game().gameIntro);
}

// With fraction 1/3 and 8 frames the finger rises 240 pixels in steps of 30, from y 150 to 390.
// The release repeats the last position, so the swipe takes 10 frames.
void MatchFixture::SwipeUp(float fraction, int frames, float drift) {
    const Vec2 from{640, 150};
    Touch(InputEvent::Type::TouchDown, from);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / frames;
        Touch(InputEvent::Type::TouchMove, from + Vec2{drift * 1280 * t, fraction * 720 * t});
    }
    Touch(InputEvent::Type::TouchUp, from + Vec2{drift * 1280, fraction * 720});
}

}  // namespace hf::test
