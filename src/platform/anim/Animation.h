#pragma once
// The animation player on an object: named clips, each with a state (time, speed, weight, wrap mode).
// Play switches to one clip; CrossFade blends into it over a time; CrossFadeQueued waits until what
// plays now has finished (a looping clip: the end of its current cycle) and then cross-fades. The
// pose is applied in LateUpdate, after the game's Update has chosen what to play. A player runs on
// game time, or on real time (`useRealTime`) so that it goes on while the time scale is 0.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/TrackBinding.h"
#include "platform/core/Behaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    float time = 0;  // seconds since the state started; past length() for a clip that loops
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

    float normalizedTime() const;  // time ÷ length
    void SetNormalizedTime(float t);
    WrapMode effectiveWrapMode() const;

private:
    friend class Animation;
    // Where the time falls in the clip under the wrap mode (which only a time past the first pass
    // needs).
    float clipTime() const {
        const float l = length();
        if (time >= 0 && time < l) [[likely]]
            return time;
        return AnimationClip::WrapTime(effectiveWrapMode(), time, l);
    }
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;          // weight per second; 0: jump
    bool finishedCycle_ = false;  // within one Advance: a looping clip passed the end of a cycle
};

class Animation : public BehaviourOf<Animation> {
public:
    Animation() = default;
    Animation(const Animation& other);

    // The first clip added becomes the default clip unless one is named.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    const std::string& defaultClip() const { return defaultClip_; }
    bool playAutomatically = true;
    bool useRealTime = false;

    bool Play();  // the default clip
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    void CrossFadeQueued(std::string_view name, float fadeSeconds = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    // Applies the pose of the enabled states at their current times, now.
    void Sample();

    bool isPlaying() const {
        for (const AnimationState& s : states_)
            if (s.enabled) return true;
        return false;
    }
    bool IsPlaying(std::string_view name) const;
    // A state handed out here may be changed by its holder (enabled, given a time) at any time.
    AnimationState* State(std::string_view name);
    // `anim["clip"].normalizedTime()`; a missing clip is an error and reads as an empty state.
    AnimationState& operator[](std::string_view name);
    float GetClipLength(std::string_view name) const;
    std::size_t clipCount() const { return states_.size(); }
    const std::vector<AnimationState>& states() const { return states_; }

    void Start() override;
    void LateUpdate() override;

private:
    struct Queued {
        std::string name;
        float fade;
    };
    AnimationState* StateNamed(std::string_view name);
    void Advance(float dt);
    // Writes the pose of the enabled states at their current times: each property a track drives,
    // the blend of what every state playing gives it.
    void Apply();
    // True when an event called an operation.
    bool FireEvents(const AnimationState& s, float from, float to);
    // `afterAdvance`: a looping state counts as done when it passed the end of a cycle in this
    // Advance. True when a queued clip started.
    bool StartQueuedIfDue(bool afterAdvance);
    // What a state's tracks found, made again where clips or properties changed since.
    StateBinding& Bind(std::size_t state) {
        if (!bindingsStale_) [[likely]] {  // then there is a binding for every state
            StateBinding& b = bindings_[state];
            if (b.propertyGeneration == AnimatedProperties::generation() && b.tracks.size() == states_[state].clip().tracks().size())
                return b;
        }
        return Rebind(state);
    }
    StateBinding& Rebind(std::size_t state);
    // Looks a track's path up again (its target went away, or was never there).
    GameObject* FindTarget(BoundTrack& track, const AnimationTrack& clipTrack);
    // Adds a state's tracks at time `t` to the writes, blended with an earlier write to the same
    // property of the same object.
    void Accumulate(StateBinding& binding, const AnimationClip& clip, float t, float weight, std::vector<PendingWrite>& writes);

    std::vector<AnimationState> states_;
    std::string defaultClip_;
    std::deque<Queued> queue_;
    // Per state, what its tracks found. Made again when clips are added.
    std::vector<StateBinding> bindings_;
    bool bindingsStale_ = true;
    std::vector<PendingWrite> writes_;  // kept between samplings so that a frame allocates nothing
};

}  // namespace hf
