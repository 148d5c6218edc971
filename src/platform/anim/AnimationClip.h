#pragma once
// A clip: keyframed tracks, each driving one named property of the object at a child path ("" is
// the player's own object, "window/bar" a descendant), and events that call an operation by name on
// the player's object when the clip passes their time. Clips are made by the content and shared.
#include "platform/anim/AnimatedProperty.h"
#include "platform/core/Operations.h"

#include <memory>
#include <string>
#include <vector>

namespace hf {

enum class WrapMode {
    Default,       // on a state: use the clip's
    Once,          // stops at the end
    Loop,
    PingPong,
    ClampForever,  // holds the last pose and keeps playing
};

enum class Interpolation { Linear, Smooth, Step };

struct Keyframe {
    float time = 0;
    PropertyValue value{};
};

class AnimationTrack {
public:
    AnimationTrack(std::string path, std::string property, Interpolation interpolation)
        : path(std::move(path)), property(std::move(property)), interpolation(interpolation) {}

    std::string path;
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // sorted by time
    PropertyValue Evaluate(float time) const;
    // The same value, with `nextKey` remembering where the last call found its keys: a playing
    // state moves forward a little each frame, so the search is usually a single comparison.
    PropertyValue Evaluate(float time, std::size_t& nextKey) const { return EvaluateFirst<4>(time, nextKey); }
    // The same for the first N components (a transform value has three); the rest are not all worked out.
    template <int N> PropertyValue EvaluateFirst(float time, std::size_t& nextKey) const;

private:
    friend class AnimationClip;
    template <int N> PropertyValue Between(float time, std::size_t next) const;
    float Slope(std::size_t key, int component) const;
    void KeysChanged();
    // Each stretch between two keys as an evaluation needs it, made when keys are added rather than
    // on every evaluation: its times and length, the change over it, and for a smooth track the
    // tangents at both ends (the slope at the key times the stretch's length).
    struct Stretch {
        float start = 0, end = 0, span = 0;
        PropertyValue from{}, to{}, change{};
        PropertyValue startTangent{}, endTangent{};
    };
    std::vector<Stretch> stretches_;
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    OperationArg arg;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once) : name_(std::move(name)), wrapMode_(wrap) {}

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode w) { wrapMode_ = w; }
    // The last key or event time, or the length set explicitly (a clip may rest after its keys).
    float length() const { return length_ >= 0 ? length_ : lastKeyOrEvent_; }
    void SetLength(float seconds) { length_ = seconds; }

    // Adds a key (kept in time order) to the track for this path and property, making the track.
    AnimationClip& Key(std::string_view path, std::string_view property, float time, PropertyValue value,
                       Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Event(float time, std::string operation, OperationArg arg = {});

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }

    // Where a state's running time falls in the clip under this wrap mode.
    static float WrapTime(WrapMode mode, float time, float length);

private:
    std::string name_;
    WrapMode wrapMode_;
    float length_ = -1;
    float lastKeyOrEvent_ = 0;  // kept up to date by Key and Event: players ask for the length every frame
    std::vector<AnimationTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace hf
