#include "platform/input/ScriptPlayer.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace hf {
namespace {
ScriptPlayer::TapResolver& Resolver() {
    static ScriptPlayer::TapResolver r;
    return r;
}

InputEvent TouchEvent(InputEvent::Type type, int id, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = p;
    return e;
}
}  // namespace

void ScriptPlayer::SetTapResolver(TapResolver resolver) { Resolver() = std::move(resolver); }

// A frame number wins over a time; an action without a frame must have its time set, since it is
// dereferenced unchecked.
bool ScriptPlayer::Due(const ScriptAction& a, std::int64_t frame, double realTime) const {
    if (a.frame) return frame >= *a.frame;
    return realTime >= *a.at - 1e-9;  // a hair of slack: 1.0 s is frame 60, not 61
}

void ScriptPlayer::Begin(const ScriptAction& a, double realTime) {
    using T = InputEvent::Type;
    switch (a.kind) {
        case ScriptAction::Kind::Event: Input::Inject(a.event); break;
        case ScriptAction::Kind::KeyPress: {
            InputEvent e;
            e.type = T::KeyDown;
            e.key = a.key;
            Input::Inject(e);
            e.type = T::KeyUp;  // waits for the next frame: a key changes once a frame
            Input::Inject(e);
            break;
        }
        case ScriptAction::Kind::Swipe:
            Input::Inject(TouchEvent(T::TouchDown, a.id, a.from));
            swipes_.push_back({&a, realTime});
            break;
        case ScriptAction::Kind::Tap: break;  // Step plays taps, since a waiting one may take several frames
        case ScriptAction::Kind::End: Application::Quit(); break;
    }
}

bool ScriptPlayer::Tap(const ScriptAction& a, double realTime) {
    const auto at = Resolver() ? Resolver()(a.target) : std::nullopt;
    // A waiting tap presses once its widget stands still: a window that pops open with a bounce
    // moves its buttons until it has settled, and a press that lands as it moves misses.
    const bool settled = at && lastSeenAt_ && *lastSeenAt_ == *at;
    if (a.wait) lastSeenAt_ = at;
    if (!at || (a.wait && !settled)) {
        if (a.wait) {
            if (!waitingSince_) waitingSince_ = realTime;
            if (realTime < *waitingSince_ + *a.wait - 1e-9) return false;
            Log::Warning("input script line {}: the widget \"{}\" was not on screen to tap within {} s", a.line, a.target, *a.wait);
        } else {
            Log::Warning("input script line {}: there is no widget \"{}\" on screen to tap", a.line, a.target);
        }
        waitingSince_.reset();
        lastSeenAt_.reset();
        return true;
    }
    waitingSince_.reset();
    lastSeenAt_.reset();
    Input::Inject(TouchEvent(InputEvent::Type::TouchDown, a.id, *at));
    Input::Inject(TouchEvent(InputEvent::Type::TouchUp, a.id, *at));
    return true;
}

void ScriptPlayer::Step(std::int64_t frame, double realTime) {
    // Running swipes first: a swipe that began last frame moves before anything new starts.
    for (auto it = swipes_.begin(); it != swipes_.end();) {
        const ScriptAction& a = *it->action;
        const double t = (realTime - it->start) / a.seconds;
        if (t >= 1 - 1e-9) {
            Input::Inject(TouchEvent(InputEvent::Type::TouchMove, a.id, a.to));
            Input::Inject(TouchEvent(InputEvent::Type::TouchUp, a.id, a.to));
            it = swipes_.erase(it);
        } else {
            Input::Inject(TouchEvent(InputEvent::Type::TouchMove, a.id, a.from + (a.to - a.from) * static_cast<float>(t)));
            ++it;
        }
    }
    while (next_ < script_.actions.size() && Due(script_.actions[next_], frame, realTime)) {
        const ScriptAction& a = script_.actions[next_];
        if (a.kind == ScriptAction::Kind::Tap) {
            if (!Tap(a, realTime)) break;
        } else {
            Begin(a, realTime);
        }
        ++next_;
    }
}

}  // namespace hf
