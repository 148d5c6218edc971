#pragma once
// The SDL window with its OpenGL context. It pumps the window system's events and hands each to the
// listeners (input, the renderer on resize) before the frame's other systems run.
#include "platform/core/EngineSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace hf {

class Window final : public EngineSystem {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        std::string title = "Hoopfire";
    };
    // Null (and `error` set) when no window can be opened.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window() override;

    using Listener = std::function<void(const SDL_Event&)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    void PollInput() override;
    // Draws the frame through the painter (the renderer), or just clears without one, and presents.
    void Render() override;
    void SetPainter(std::function<void()> painter) { painter_ = std::move(painter); }

    // The open window, or null (headless, or before it opens).
    static Window* Current();
    // Whether windows open full screen (--fullscreen); F11 switches an open one.
    static void SetStartFullscreen(bool on);
    // The size windows open at (--window-size), in place of the one the settings or the
    // application ask for; 0 by 0 goes back to theirs.
    static void SetStartSize(int width, int height);
    void SetFullscreen(bool on);
    // Landscape (wider than tall, the default) or portrait: a windowed window turns its size round;
    // a full-screen one keeps the display's shape.
    void SetPortrait(bool portrait);
    bool fullscreen() const { return fullscreen_; }

    // Where a windowed window stands and how big it is: what the player's settings remember between
    // runs. A full-screen window reports the windowed placement it will return to.
    struct Placement {
        int width = 1280, height = 720;
        std::optional<int> x, y;  // absent: centred on the display
    };
    static void SetStartPlacement(Placement placement);
    Placement windowedPlacement() const { return windowed_; }
    // A windowed window takes this size at once; a full-screen one keeps it for its return.
    void SetWindowedSize(int width, int height);
    // Whether a window of this size fits the usable part of the display it is on (true when the
    // display cannot say).
    bool FitsDisplay(int width, int height) const;

    bool closeRequested() const { return closeRequested_; }
    int drawableWidth() const;
    int drawableHeight() const;
    void* nativeWindow() const { return window_; }
    // True when there is a display to open a window on (X11, Wayland or SDL's offscreen driver).
    static bool DisplayAvailable();
    // Reads the back buffer (what the next present shows) as opaque RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels(int& width, int& height) const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool fullscreen_ = false;
    Placement windowed_;  // where the window stands when not full screen, and returns to
    // The windowed place last asked for, until the window has been seen there (see TrackPlacement).
    std::optional<std::pair<int, int>> placing_;
    void PlaceAt(int x, int y);
    void TrackPlacement(const SDL_Event& e);
    std::vector<Listener> listeners_;
    std::function<void()> painter_;
};

}  // namespace hf
