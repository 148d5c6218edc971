#pragma once
// Plays an input script: each line waits for its time, then injects its events. A swipe runs on
// over the following frames while later lines go on; a tap presses the centre of a widget found by
// name at the moment it plays. A tap with a "wait" holds its place in the file until its widget is
// on screen and standing still (or its wait runs out, with one warning): later lines come after it,
// as a person would press the next thing only once the first was there to press.
#include "platform/input/InputScript.h"

#include <functional>
#include <optional>

namespace hf {

class ScriptPlayer {
public:
    // Where a tap on the named object lands, in screen pixels; nullopt when there is no such widget.
    using TapResolver = std::function<std::optional<Vec2>(std::string_view name)>;
    static void SetTapResolver(TapResolver resolver);

    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
    // Called at the start of each frame, before the queued events are applied.
    void Step(std::int64_t frame, double realTime);
    bool finished() const { return next_ >= script_.actions.size() && swipes_.empty(); }

private:
    struct Swipe {
        const ScriptAction* action;
        double start;
    };
    bool Due(const ScriptAction& a, std::int64_t frame, double realTime) const;
    void Begin(const ScriptAction& a, double realTime);
    // True when the tap landed; false while a waiting tap still waits for its widget.
    bool Tap(const ScriptAction& a, double realTime);

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Swipe> swipes_;
    std::optional<double> waitingSince_;  // real time at which the waiting tap at next_ fell due
    std::optional<Vec2> lastSeenAt_;      // where its widget was on the frame before
};

}  // namespace hf
