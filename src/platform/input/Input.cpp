#include "platform/input/Input.h"

#include <array>
#include <deque>
#include <vector>

namespace hf {
namespace {

constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kKeyNames = {"None",  "Back", "Space", "Return",   "Left",
                                                                                      "Right", "Up",   "Down",  "GamepadA", "Backspace"};

struct TouchSlot {
    Touch touch;
    bool changed = false;  // took an event this frame
};

struct KeyState {
    bool held = false, down = false, up = false;
};

struct State {
    std::vector<TouchSlot> touches;
    std::array<KeyState, static_cast<int>(KeyCode::Count)> keys{};
    std::deque<InputEvent> queue;
    Vec2 pointer{0};
    float stickX = 0, stickY = 0;
    bool keyEdges = false;  // a key went down or up this frame
    std::string typed;      // text typed this frame
    bool textWanted = false;
    std::function<void(bool)> textHook;
    bool focused = true;
    bool focusChanged = false;  // this frame
};

// Asked many times a frame (every touch and key query): a plain object rather than one made on
// first use, so that no query pays for the check. Nothing reads input before main.
State state;
inline State& S() { return state; }

// The pointer is into the vector: adding or erasing a touch may invalidate it.
TouchSlot* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

enum class Outcome { Applied, Dropped, Deferred };

// Applies one event, or says it must wait for the next frame because its touch or key already
// changed in this one.
Outcome Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::TouchDown: {
            if (TouchSlot* t = FindTouch(e.id)) {
                if (t->changed) return Outcome::Deferred;
                // A press for a touch still down: the release was lost; carry on as a move.
                t->touch.deltaPosition = e.position - t->touch.position;
                t->touch.position = e.position;
                t->touch.phase = TouchPhase::Moved;
                t->changed = true;
            } else {
                s.touches.push_back({Touch{e.id, e.position, Vec2{0}, 0, TouchPhase::Began}, true});
            }
            if (e.id == 0) s.pointer = e.position;
            return Outcome::Applied;
        }
        case InputEvent::Type::TouchMove: {
            TouchSlot* t = FindTouch(e.id);
            if (!t || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return Outcome::Dropped;
            if (t->changed && t->touch.phase != TouchPhase::Moved) return Outcome::Deferred;
            if (!t->changed) t->touch.deltaPosition = Vec2{0};
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = TouchPhase::Moved;
            t->changed = true;
            if (e.id == 0) s.pointer = e.position;
            return Outcome::Applied;
        }
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel: {
            TouchSlot* t = FindTouch(e.id);
            if (!t || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return Outcome::Dropped;
            if (t->changed) return Outcome::Deferred;
            t->touch.deltaPosition = e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            t->changed = true;
            if (e.id == 0) s.pointer = e.position;
            return Outcome::Applied;
        }
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: {
            if (e.key == KeyCode::None || e.key == KeyCode::Count) return Outcome::Dropped;
            KeyState& k = s.keys[static_cast<int>(e.key)];
            const bool press = e.type == InputEvent::Type::KeyDown;
            if (press == k.held) return Outcome::Dropped;  // auto-repeat, or a release of a key not down
            if (k.down || k.up) return Outcome::Deferred;
            k.held = press;
            (press ? k.down : k.up) = true;
            s.keyEdges = true;
            return Outcome::Applied;
        }
        case InputEvent::Type::StickX: s.stickX = e.value < -1 ? -1 : e.value > 1 ? 1 : e.value; return Outcome::Applied;
        case InputEvent::Type::StickY: s.stickY = e.value < -1 ? -1 : e.value > 1 ? 1 : e.value; return Outcome::Applied;
        case InputEvent::Type::Text:
            if (e.text.empty()) return Outcome::Dropped;
            s.typed += e.text;
            return Outcome::Applied;
        case InputEvent::Type::Focus: {
            const bool focused = e.value > 0.5f;
            if (focused == s.focused) return Outcome::Dropped;  // told twice
            if (s.focusChanged) return Outcome::Deferred;       // one change a frame, so none is missed
            s.focused = focused;
            s.focusChanged = true;
            return Outcome::Applied;
        }
    }
    return Outcome::Dropped;
}

const KeyState& Key(KeyCode key) {
    static const KeyState none;
    const int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? S().keys[i] : none;
}

const Touch* Primary() {
    TouchSlot* t = FindTouch(0);
    return t ? &t->touch : nullptr;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(KeyCode::Count) ? kKeyNames[i] : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Starts past None, so the name "None" gives no key.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
    if (name == "Escape") return KeyCode::Back;
    return std::nullopt;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index].touch : Touch{};
}

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    // A canceled touch ends the hold without counting as a release.
    return t && t->phase == TouchPhase::Ended;
}
Vec2 Input::mousePosition() { return S().pointer; }

bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }
bool Input::anyKeyChanged() { return S().keyEdges; }
float Input::stickX() { return S().stickX; }
bool Input::hasFocus() { return S().focused; }
bool Input::focusChanged() { return S().focusChanged; }
float Input::stickY() { return S().stickY; }

void Input::ConsumeKey(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    // Held reads false from now on, so the coming release finds the key up and is dropped.
    S().keys[i] = KeyState{};
}

const std::string& Input::typedText() { return S().typed; }
void Input::ConsumeText() { S().typed.clear(); }

void Input::WantTextInput(bool wanted) {
    State& s = S();
    if (wanted == s.textWanted) return;
    s.textWanted = wanted;
    if (s.textHook) s.textHook(wanted);
}
bool Input::textInputWanted() { return S().textWanted; }

void Input::SetTextInputHook(std::function<void(bool)> hook) {
    S().textHook = std::move(hook);
    if (S().textHook) S().textHook(S().textWanted);
}

void Input::Inject(const InputEvent& event) { S().queue.push_back(event); }
// Takes effect at once, past the queue, and lasts until an event of touch 0 overwrites it.
void Input::SetPointerPosition(Vec2 position) { S().pointer = position; }

void Input::BeginFrame(float deltaSeconds, const std::function<void(const InputEvent&)>& applied) {
    State& s = S();
    s.typed.clear();
    if (s.touches.empty() && !s.keyEdges && !s.focusChanged && s.queue.empty()) return;  // most frames: no hands at all
    s.focusChanged = false;
    std::erase_if(s.touches,
                  [](const TouchSlot& t) { return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.touch.deltaTime = t.changed ? deltaSeconds : t.touch.deltaTime + deltaSeconds;
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vec2{0};
        t.changed = false;
    }
    if (s.keyEdges) {
        for (auto& k : s.keys) k.down = k.up = false;
        s.keyEdges = false;
    }
    // Order is kept: the first event that has to wait holds back all that follow it.
    while (!s.queue.empty()) {
        const Outcome o = Apply(s.queue.front());
        if (o == Outcome::Deferred) break;
        if (o == Outcome::Applied && applied) applied(s.queue.front());
        s.queue.pop_front();
    }
}

void Input::Reset() {
    // The window's hook outlives a run's state: it belongs to the window, not to the input.
    auto hook = std::move(S().textHook);
    S() = State{};
    S().textHook = std::move(hook);
    if (S().textHook) S().textHook(false);
}

}  // namespace hf
