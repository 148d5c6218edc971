#pragma once
// The real match scene, in the test's own process: the content's scenes and systems (no window, no
// sound device), an in-memory preference store, a chosen mode, and touches injected through the
// input layer as a player's would be.
#include "match/GameScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "state/GameModes.h"

#include <functional>
#include <memory>
#include <string_view>

namespace hf::test {

class MatchFixture {
public:
    // `tutorialDone` false: the store has no "Tutorial" yet, so the match is the training.
    // `prepareStore` runs on the fresh store before the scene is built (settings the match reads).
    explicit MatchFixture(GameModes mode, std::uint64_t seed = 1, int difficulty = 0, bool tutorialDone = true,
                          const std::function<void()>& prepareStore = {});
    ~MatchFixture();
    MatchFixture(const MatchFixture&) = delete;
    MatchFixture& operator=(const MatchFixture&) = delete;

    GameScript& game() { return *game_; }
    Engine& engine() { return *engine_; }
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // A tap (press, then release on the next frame) in the middle of the screen.
    void Tap();
    void Touch(InputEvent::Type type, Vec2 at);
    // Ends the intro and waits until the first ball is in the hands.
    void StartPlay();
    // Plays an input script (the --input format; its frames count from this call) through the
    // input layer, frame by frame, until its last line has played.
    void Play(std::string_view script, int maxFrames = 60 * 60);
    // A straight swipe up of `fraction` of the screen height over `frames` frames, then lifted.
    void SwipeUp(float fraction, int frames = 8, float drift = 0);

private:
    std::unique_ptr<Engine> engine_;
    GameScript* game_ = nullptr;
};

}  // namespace hf::test
