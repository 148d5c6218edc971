#pragma once
// A window for tests that draw: offscreen, so that no display is needed.
#include "platform/core/Engine.h"
#include "platform/render/Window.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace hf::test {

// Null, with the reason in `error`, when no window opens.
inline std::unique_ptr<Window> OpenOffscreenWindow(int width, int height, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Settings settings;
    settings.width = width, settings.height = height;
    return Window::Open(settings, error);
}

// Systems (a window, a renderer) added to an engine for a test's span, and taken out again before
// they are destroyed, even when an assertion ends the test early: the engine outlives them, and
// would otherwise tell a dead renderer about the objects it deletes. Declare it after the systems.
class AttachedSystems {
public:
    AttachedSystems(Engine& engine, std::initializer_list<EngineSystem*> systems) : engine_(engine), systems_(systems) {
        for (EngineSystem* s : systems_) engine_.AddSystem(s);
    }
    ~AttachedSystems() {
        for (auto s = systems_.rbegin(); s != systems_.rend(); ++s) engine_.RemoveSystem(*s);
    }
    AttachedSystems(const AttachedSystems&) = delete;
    AttachedSystems& operator=(const AttachedSystems&) = delete;

private:
    Engine& engine_;
    std::vector<EngineSystem*> systems_;
};

}  // namespace hf::test
