#pragma once
// The game's real scenes in the test's own process (no window, no sound device), with an in-memory
// preference store: a scene is loaded by name and stepped frame by frame; buttons are pressed by
// the path of their object, as a tap on them would.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <string>

namespace hf::test {

class MenuFixture {
public:
    // `language`: the texts' language for the run (empty: as the game chooses it, English here).
    explicit MenuFixture(const std::string& scene, const std::string& language = "");
    ~MenuFixture();
    MenuFixture(const MenuFixture&) = delete;
    MenuFixture& operator=(const MenuFixture&) = delete;

    Engine& engine() { return *engine_; }
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Clicks the button on this object (name or path), then steps one frame; fails when it is not there.
    void Press(const std::string& path);
    // A tap in the middle of the screen (press, then release on the next frame).
    void Tap();
    // A Back key press and release, one frame each.
    void BackKey();
    GameObject* Find(const std::string& path) const;
    bool Active(const std::string& path) const;
    std::string scene() const;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace hf::test
