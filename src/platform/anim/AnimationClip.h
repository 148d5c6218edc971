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
    Default,  // on a state: use the clip's
    Once,     // stops at the end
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
    const std::vector<Keyframe>& keys() const { return keys_; }  // sorted by time; added through the clip

    PropertyValue Evaluate(float time) const;
    // The same value, with `nextKey` remembering where the last call found its keys: a playing
    // state moves forward a little each frame, so mostly the time is still in the same stretch.
    PropertyValue Evaluate(float time, std::size_t& nextKey) const { return ToValue(EvaluateLanes(time, nextKey)); }
    // The same four components side by side, as a player blends and writes them.
    PropertyLanes EvaluateLanes(float time, std::size_t& nextKey) const {
        if (nextKey - 1 < stretches_.size()) {
            const Stretch& s = stretches_[nextKey - 1];
            if (s.lowest <= time && time < s.end) [[likely]]
                return Along(nextKey - 1, time);
        }
        return At(Find(time, nextKey));
    }

private:
    friend class AnimationClip;
    // Where a time falls among the keys, with the weights a smooth curve gives each end's value and
    // tangent there.
    struct Place {
        enum class Where : unsigned char { NoKeys, First, Last, Inside } where = Where::NoKeys;
        std::size_t stretch = 0;
        float u = 0, h00 = 0, h10 = 0, h01 = 0, h11 = 0;
    };
    // The value at a place found on this track's keys.
    PropertyLanes At(const Place& p) const {
        if (p.where != Place::Where::Inside) [[unlikely]]
            return AtEnd(p.where);
        const Stretch& s = stretches_[p.stretch];
        switch (interpolation) {
            case Interpolation::Step: return s.from;
            case Interpolation::Linear: return s.from + s.change * p.u;
            case Interpolation::Smooth: return OnCurve(s, p.h00, p.h10, p.h01, p.h11);
        }
        return s.from;
    }
    // Each stretch between two keys as an evaluation needs it, made when keys are added rather than
    // on every evaluation: its times and length, the change over it, and the tangents of a smooth
    // track at both ends (the slope at the key times the stretch's length). `lowest` is the first
    // time that falls in it: its start, or just after the first key's time, where the track gives
    // that key's value as it stands.
    struct Stretch {
        PropertyLanes from, to, change, startTangent, endTangent;
        float start, end, span, lowest;
    };
    // The value at a time inside a stretch, as At gives it at the Place that Inside finds (a test
    // holds the two to the bit), without the smooth curve's weights for a track that needs none.
    PropertyLanes Along(std::size_t stretch, float time) const {
        const Stretch& s = stretches_[stretch];
        if (interpolation == Interpolation::Step) return s.from;
        const float u = Fraction(s, time);
        if (interpolation == Interpolation::Linear) return s.from + s.change * u;
        const Place p = Smooth(stretch, u);
        return OnCurve(s, p.h00, p.h10, p.h01, p.h11);
    }
    static PropertyLanes OnCurve(const Stretch& s, float h00, float h10, float h01, float h11) {
        return h00 * s.from + h10 * s.startTangent + h01 * s.to + h11 * s.endTangent;
    }
    static float Fraction(const Stretch& s, float time) { return s.span > 0 ? (time - s.start) / s.span : 1; }
    // The place at a fraction of a stretch, with the weights of the smooth curve: a cubic through the
    // keys with Catmull-Rom slopes (flat at the ends), so that a curve through several keys has no corners.
    static Place Smooth(std::size_t stretch, float u) {
        const float u2 = u * u, u3 = u2 * u;
        return {Place::Where::Inside, stretch, u, 2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, -2 * u3 + 3 * u2, u3 - u2};
    }
    Place Inside(std::size_t stretch, float time) const { return Smooth(stretch, Fraction(stretches_[stretch], time)); }
    Place Find(float time, std::size_t& nextKey) const;
    PropertyLanes AtEnd(Place::Where where) const;
    float Slope(std::size_t key, int component) const;
    void KeysChanged();
    std::vector<Keyframe> keys_;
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

    // Where a state's running time falls in the clip under this wrap mode. Within the first pass
    // through the clip that is the time itself, whatever the mode.
    static float WrapTime(WrapMode mode, float time, float length) {
        if (time >= 0 && time < length) [[likely]]
            return time;
        return WrapTimeBeyond(mode, time, length);
    }

private:
    static float WrapTimeBeyond(WrapMode mode, float time, float length);
    std::string name_;
    WrapMode wrapMode_;
    float length_ = -1;
    float lastKeyOrEvent_ = 0;  // kept up to date by Key and Event: players ask for the length every frame
    std::vector<AnimationTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace hf
