// The window's placement kept for the player's settings. (Its focus reaches the game through the
// input layer, as an event a recording keeps: see InputSystem.)
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

namespace hf {
namespace {
std::optional<Window::Placement> startPlacement;
}  // namespace

void Window::SetStartPlacement(Placement placement) { startPlacement = placement; }

// The placement the settings asked for, else the size the application opens with.
Window::Placement StartPlacement(int width, int height) {
    if (startPlacement) return *startPlacement;
    Window::Placement p;
    p.width = width;
    p.height = height;
    return p;
}

void Window::SetWindowedSize(int width, int height) {
    windowed_.width = width;
    windowed_.height = height;
    if (!window_ || fullscreen_) return;
    SDL_SetWindowSize(window_, width, height);
    // Grown where it stood, the window would hang off the screen's right or bottom edge (1920 x 1080
    // chosen on a screen of that size): it moves back inside, to the top-left corner when it is
    // the screen's size or more, so that its title bar stays in reach.
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &area) != 0) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const int nx = width >= area.w ? area.x : std::clamp(x, area.x, area.x + area.w - width);
    const int ny = height >= area.h ? area.y : std::clamp(y, area.y, area.y + area.h - height);
    if (nx != x || ny != y) SDL_SetWindowPosition(window_, nx, ny);
}

void Window::PlaceAt(int x, int y) {
    placing_ = std::pair{x, y};
    SDL_SetWindowPosition(window_, x, y);
}

bool Window::FitsDisplay(int width, int height) const {
    SDL_Rect area;
    if (!window_ || SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &area) != 0) return true;
    return width <= area.w && height <= area.h;
}

void Window::TrackPlacement(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_RESIZED:
            if (!fullscreen_) windowed_.width = e.window.data1, windowed_.height = e.window.data2;
            break;
        case SDL_WINDOWEVENT_MOVED: {
            if (fullscreen_) break;
            // The place kept is the client area's, the one a move reports. A window just made or
            // given its border back is placed before its window manager has said how thick that
            // frame is, so it lands a frame's width off (right and down): every return from full
            // screen, and every start at the kept place, would creep the window across the screen.
            // Once the frame is known, the window is put back where it was asked to be, once.
            if (placing_) {
                const auto [x, y] = *placing_;
                int top = 0, left = 0;
                const bool framed = SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0 && (top > 0 || left > 0);
                if (e.window.data1 == x && e.window.data2 == y) {
                    placing_.reset();
                } else if (framed && e.window.data1 == x + left && e.window.data2 == y + top) {
                    placing_.reset();
                    SDL_SetWindowPosition(window_, x, y);
                    break;  // the move back reports the place asked for
                }
            }
            windowed_.x = e.window.data1, windowed_.y = e.window.data2;
            break;
        }
        default: break;
    }
}

}  // namespace hf
