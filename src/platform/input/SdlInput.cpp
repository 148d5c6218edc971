// Window events to InputEvents. An event watch sees each event as SDL's pump queues it, which
// happens inside the window's poll at the start of the frame, on the main thread.
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <array>
#include <cmath>

namespace hf {
namespace {

constexpr int kMaxFingers = 10;
constexpr float kStickDeadZone = 0.15f;

struct SdlState {
    std::array<SDL_FingerID, kMaxFingers> fingers{};
    std::array<bool, kMaxFingers> used{};
    bool mouseDown = false;
    SDL_GameController* controller = nullptr;
    float stick = 0, stickY = 0;  // the left stick, across and up
};
SdlState sdl;

// Window points (origin top-left) to drawable pixels (origin bottom-left).
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    // The scale from window points to pixels is taken per axis. With an 800x600 window on a
    // 1600x1200 drawable, a click at (100, 50) becomes (200, 1100). If the window is not found,
    // its size is taken as the screen's, which makes the scale 1.
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    int ww = Screen::width(), wh = Screen::height();
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

Vec2 FromFinger(float nx, float ny) { return {nx * static_cast<float>(Screen::width()), (1 - ny) * static_cast<float>(Screen::height())}; }

// Maps SDL's arbitrary finger ids to small stable touch ids. Only a finger going down claims a
// slot; motion and lift pass claim as false, so a finger that never got one is ignored. Returns -1
// for an unknown finger, or when all ten slots are taken.
int FingerSlot(SDL_FingerID id, bool claim) {
    // A freed slot still holds its old id, so used must be checked along with it.
    for (int i = 0; i < kMaxFingers; ++i)
        if (sdl.used[i] && sdl.fingers[i] == id) return i;
    if (!claim) return -1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!sdl.used[i]) {
            sdl.used[i] = true;
            sdl.fingers[i] = id;
            return i;
        }
    return -1;
}

void TouchEvent(InputEvent::Type type, int id, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = p;
    Input::Inject(e);
}

void Key(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    Input::Inject(e);
}

KeyCode FromKeycode(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        default: return KeyCode::None;
    }
}

KeyCode FromButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
        default: return KeyCode::None;
    }
}

int Watch(void*, SDL_Event* event) {
    const SDL_Event& e = *event;
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !sdl.mouseDown) {
                sdl.mouseDown = true;
                TouchEvent(T::TouchDown, 0, FromWindow(e.button.windowID, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && sdl.mouseDown) {
                sdl.mouseDown = false;
                TouchEvent(T::TouchUp, 0, FromWindow(e.button.windowID, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (sdl.mouseDown)
                TouchEvent(T::TouchMove, 0, FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
            else
                Input::SetPointerPosition(FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (int slot = FingerSlot(e.tfinger.fingerId, true); slot >= 0)
                TouchEvent(T::TouchDown, slot, FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0)
                TouchEvent(T::TouchMove, slot, FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0) {
                TouchEvent(T::TouchUp, slot, FromFinger(e.tfinger.x, e.tfinger.y));
                sdl.used[slot] = false;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) {
                if (KeyCode k = FromKeycode(e.key.keysym.sym); k != KeyCode::None) Key(k, e.type == SDL_KEYDOWN);
            } else if (e.type == SDL_KEYDOWN && Input::textInputWanted()) {
                // In a text field a held Backspace or arrow repeats, as typing does: each repeat is a
                // release and a new press (a frame apart), which a recording keeps like any other.
                if (KeyCode k = FromKeycode(e.key.keysym.sym); k == KeyCode::Backspace || k == KeyCode::Left || k == KeyCode::Right) {
                    Key(k, false);
                    Key(k, true);
                }
            }
            break;
        case SDL_TEXTINPUT: {
            InputEvent t;
            t.type = T::Text;
            t.text = e.text.text;
            Input::Inject(t);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!sdl.controller) sdl.controller = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (sdl.controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(sdl.controller)) == e.cdevice.which) {
                SDL_GameControllerClose(sdl.controller);
                sdl.controller = nullptr;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (KeyCode k = FromButton(e.cbutton.button); k != KeyCode::None) Key(k, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
                // SDL's Y axis grows downward; the game's grows up, as its screen does.
                float v = static_cast<float>(e.caxis.value) / 32767.0f * (x ? 1.0f : -1.0f);
                if (std::fabs(v) < kStickDeadZone) v = 0;
                float& last = x ? sdl.stick : sdl.stickY;
                if (v != last) {
                    last = v;
                    InputEvent s;
                    s.type = x ? T::StickX : T::StickY;
                    s.value = v;
                    Input::Inject(s);
                }
            }
            break;
        case SDL_WINDOWEVENT:
            // A drag that leaves with the focus would otherwise stay pressed for ever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && sdl.mouseDown) {
                sdl.mouseDown = false;
                TouchEvent(T::TouchCancel, 0, Input::mousePosition());
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                InputEvent focus;
                focus.type = T::Focus;
                focus.value = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1.0f : 0.0f;
                Input::Inject(focus);
            }
            break;
        default: break;
    }
    return 1;
}

}  // namespace

void InstallSdlInput() {
    sdl = {};
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // SDL starts with text input on; it is wanted only while a text field is being edited, so
    // that typing elsewhere raises no input method and no on-screen keyboard.
    Input::SetTextInputHook([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    SDL_AddEventWatch(&Watch, nullptr);
    // Events that came in while the window was being made (SDL pumps then) are queued already and
    // would pass the watch by: take them in now.
    std::array<SDL_Event, 64> queued;
    const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < n; ++i) Watch(nullptr, &queued[i]);
}

void RemoveSdlInput() {
    SDL_DelEventWatch(&Watch, nullptr);
    Input::SetTextInputHook({});
    if (sdl.controller) SDL_GameControllerClose(sdl.controller);
    sdl = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace hf
