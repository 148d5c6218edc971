#include "platform/render/Window.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace hf {
namespace {
Window* openWindow = nullptr;
bool startFullscreen = false;
int startWidth = 0, startHeight = 0;
}  // namespace

Window::Placement StartPlacement(int width, int height);  // WindowPlacement.cpp

Window* Window::Current() { return openWindow; }
void Window::SetStartFullscreen(bool on) { startFullscreen = on; }
void Window::SetStartSize(int width, int height) { startWidth = width, startHeight = height; }

void Window::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (on) {
        // Without a window manager nobody acts on the full-screen request: the window would keep
        // its size while SDL draws and maps the pointer for the whole screen. So the window is
        // first made borderless and as large as its display by plain requests, which the X server
        // carries out itself; a window manager then makes it full screen proper. The windowed
        // placement it returns to is the one tracked while it was a window.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        fullscreen_ = true;  // the moves above are not the windowed placement
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) fullscreen_ = false;
    } else if (SDL_SetWindowFullscreen(window_, 0) == 0) {
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        if (windowed_.x && windowed_.y)
            PlaceAt(*windowed_.x, *windowed_.y);
        else
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    Screen::SetSize(drawableWidth(), drawableHeight());
}

// A variable that is set but empty counts as unset.
bool Window::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // chosen explicitly (offscreen, x11, wayland)
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Turns the window by swapping its sides: 1280 by 720 becomes 720 by 1280 when portrait is asked
// for, and a window already the right way round keeps its size. Fullscreen is left alone, since
// its size is the desktop's.
void Window::SetPortrait(bool portrait) {
    if (!window_ || fullscreen_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if ((h > w) != portrait) SDL_SetWindowSize(window_, h, w);
    Screen::SetSize(drawableWidth(), drawableHeight());
}

std::unique_ptr<Window> Window::Open(const Settings& s, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse drag arrives as mouse events only
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and a touch as touch events only
    // A click that gives the window its focus is a tap too: left to itself SDL drops a press that
    // comes within a few milliseconds of the focus, and on a busy machine both arrive in one batch,
    // so the player's first tap on the menu did nothing.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The display the environment names, and only that one: left to itself SDL falls back to its
    // offscreen driver when that display does not answer, and the game would run unseen at full
    // speed. A driver chosen in SDL_VIDEODRIVER (offscreen, for pictures without a server) stands.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where;
    if (!(chosen && *chosen)) {
        // Over an empty SDL_VIDEODRIVER too, which SDL would read as "any driver".
        if (x && *x)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE), where = std::string(" on display ") + x;
        else if (wayland && *wayland)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "wayland", SDL_HINT_OVERRIDE), where = std::string(" on ") + wayland;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "no window" + where + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into frame buffers of its own (multisampled as the quality asks) and
    // copies the result here: the window's own buffer needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    // Opened as a window and made full screen after, the one way that works with a window manager
    // and without one (SetFullscreen says why).
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const bool full = s.fullscreen || startFullscreen;
    auto w = std::unique_ptr<Window>(new Window());
    Placement start = StartPlacement(s.width, s.height);
    if (startWidth > 0) start.width = startWidth, start.height = startHeight;  // --window-size wins over the settings
    w->window_ = SDL_CreateWindow(s.title.c_str(), start.x.value_or(SDL_WINDOWPOS_CENTERED), start.y.value_or(SDL_WINDOWPOS_CENTERED),
                                  start.width, start.height, flags);
    w->windowed_ = start;
    if (start.x && start.y) w->placing_ = std::pair{*start.x, *start.y};
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    if (full) w->SetFullscreen(true);
    Screen::SetSize(w->drawableWidth(), w->drawableHeight());
    openWindow = w.get();
    return w;
}

Window::~Window() {
    if (openWindow == this) openWindow = nullptr;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::PollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closeRequested_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(drawableWidth(), drawableHeight());
        TrackPlacement(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
        for (auto& l : listeners_) l(e);
    }
}

void Window::Render() {
    if (painter_) {
        painter_();
    } else {
        glViewport(0, 0, drawableWidth(), drawableHeight());
        glClearColor(0.09f, 0.11f, 0.16f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    SDL_GL_SwapWindow(window_);
}

std::vector<unsigned char> Window::ReadPixels(int& width, int& height) const {
    width = drawableWidth();
    height = drawableHeight();
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 4);
    std::vector<unsigned char> flipped(rows.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                    flipped.data() + static_cast<std::size_t>(y) * stride);
    // The window shows no transparency, whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

}  // namespace hf
