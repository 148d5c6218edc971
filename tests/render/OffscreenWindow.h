#pragma once
// A window for tests that draw: offscreen, so that no display is needed.
#include "platform/render/Window.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace hf::test {

// Null, with the reason in `error`, when no window opens.
inline std::unique_ptr<Window> OpenOffscreenWindow(int width, int height, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Settings settings;
    settings.width = width, settings.height = height;
    return Window::Open(settings, error);
}

}  // namespace hf::test
