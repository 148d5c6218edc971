/*
 * Plays named clips on an object and blends their poses. Each frame LateUpdate calls Advance,
 * which moves the enabled states' times, fires the events passed, steps the fades, starts a queued
 * clip when due, and then has Apply gather the weighted track values and write each property once.
 * Play and CrossFade write no pose themselves: they set a state's flag, time, weight and fade for
 * the next Advance or Sample. Bindings remember each track's target and property by state index,
 * so a change to the state list marks them stale.
 */
#include "platform/anim/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace hf {

// The time is not wrapped, so a looping 2 s clip at time 5 gives 2.5; a clip of no length gives 0
// instead of dividing by it.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0 ? time / l : 0;
}

void AnimationState::SetNormalizedTime(float t) { time = t * length(); }

WrapMode AnimationState::effectiveWrapMode() const {
    return wrapMode != WrapMode::Default ? wrapMode : clip_->wrapMode() == WrapMode::Default ? WrapMode::Once : clip_->wrapMode();
}

Animation::Animation(const Animation& other)
    : BehaviourOf<Animation>(other),
      playAutomatically(other.playAutomatically),
      useRealTime(other.useRealTime),
      states_(other.states_),
      defaultClip_(other.defaultClip_),
      queue_(other.queue_) {}  // the copy binds its own tracks

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    if (defaultClip_.empty()) defaultClip_ = name;
    AnimationState s;
    s.name_ = name;
    s.clip_ = std::move(clip);
    for (auto& existing : states_)
        if (existing.name_ == name) {
            // The state is replaced whole, so its time, weight and enabled flag start afresh. The
            // bindings must be marked by hand: the number of states has not changed, so Rebind's
            // size check would miss it.
            existing = std::move(s);
            bindingsStale_ = true;
            return;
        }
    states_.push_back(std::move(s));
    bindingsStale_ = true;
}

AnimationState* Animation::State(std::string_view name) { return StateNamed(name); }

AnimationState* Animation::StateNamed(std::string_view name) {
    for (auto& s : states_)
        if (s.name_ == name) return &s;
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = StateNamed(name)) return *s;
    Log::Error("animation on \"{}\" has no clip \"{}\"", gameObject() ? gameObject()->Name() : "?", name);
    static AnimationState empty;
    static const auto nothing = std::make_shared<const AnimationClip>("");
    // One shared spare, reset at each miss: writing to it has no effect on playback, but a caller
    // must not keep it.
    empty = AnimationState{};
    empty.clip_ = nothing;
    return empty;
}

float Animation::GetClipLength(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name_ == name) return s.length();
    return 0;
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = StateNamed(name);
    if (!target) {
        Log::Error("animation on \"{}\" has no clip \"{}\" to play", gameObject() ? gameObject()->Name() : "?", name);
        return false;
    }
    queue_.clear();
    for (auto& s : states_)
        if (&s != target) s.enabled = false, s.weight = 0, s.fadeTarget_ = 0;
    // A clip already playing goes on from where it is; only a stopped one starts at 0.
    if (!target->enabled) target->time = 0;
    target->enabled = true;
    target->weight = target->fadeTarget_ = 1;
    target->fadeRate_ = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeSeconds) {
    AnimationState* target = StateNamed(name);
    if (!target) {
        Log::Error("animation on \"{}\" has no clip \"{}\" to cross-fade to", gameObject() ? gameObject()->Name() : "?", name);
        return;
    }
    if (fadeSeconds <= 0) {
        Play(name);
        return;
    }
    // Weight per second: a fade of 0.25 s gives 4, so a 0.05 s frame moves each weight by 0.2 and
    // the fade takes five frames.
    const float rate = 1 / fadeSeconds;
    for (auto& s : states_) {
        if (&s == target || !s.enabled) continue;
        s.fadeTarget_ = 0;
        s.fadeRate_ = rate;
    }
    // A target still enabled, perhaps half faded out, keeps its time and weight and climbs from
    // there.
    if (!target->enabled) {
        target->time = 0;
        target->weight = 0;
    }
    target->enabled = true;
    target->fadeTarget_ = 1;
    target->fadeRate_ = rate;
}

void Animation::CrossFadeQueued(std::string_view name, float fadeSeconds) {
    if (!StateNamed(name)) {
        Log::Error("animation on \"{}\" has no clip \"{}\" to queue", gameObject() ? gameObject()->Name() : "?", name);
        return;
    }
    queue_.push_back({std::string(name), fadeSeconds});
    // Starts at once when nothing else is playing. False, because the finishedCycle_ flags are
    // left from the last Advance and would let a looping clip count as done.
    StartQueuedIfDue(false);
}

void Animation::Stop() {
    queue_.clear();
    for (auto& s : states_) s.enabled = false, s.weight = 0, s.time = 0, s.fadeTarget_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = StateNamed(name)) s->enabled = false, s->weight = 0, s->time = 0, s->fadeTarget_ = 0;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = StateNamed(name)) s->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name_ == name) return s.enabled;
    return false;
}

void Animation::Start() {
    if (playAutomatically && !defaultClip_.empty() && !isPlaying()) Play();
}

void Animation::LateUpdate() {
    // Nothing to move, start or pose. The states' own flags are looked at, so a state enabled
    // through a pointer kept from any frame plays.
    if (queue_.empty() && !isPlaying()) return;
    Advance(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animation::Sample() { Apply(); }

// The result tells Advance whether an operation ran, since one may have moved the state list. Time
// standing still or running backwards fires nothing.
bool Animation::FireEvents(const AnimationState& s, float from, float to) {
    const auto& events = s.clip().events();
    if (events.empty() || to <= from || !gameObject()) return false;
    bool fired = false;
    const float length = s.length();
    const WrapMode mode = s.effectiveWrapMode();
    const bool cycles = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
    // Events in (from, to], cycle by cycle for a looping clip.
    auto fire = [&](float a, float b) {
        for (const auto& e : events)
            if (e.time > a && e.time <= b)
                for (Behaviour* target : gameObject()->GetComponents<Behaviour>())
                    if (target->Operations().Find(e.operation)) {
                        target->CallOperation(e.operation, e.arg);
                        fired = true;
                        break;
                    }
    };
    if (!cycles) {
        // The range leaves out its start, so a clip starting from 0 begins at -1 to take in an
        // event at time 0.
        fire(from == 0 ? -1.0f : from, std::min(to, length));
        return fired;
    }
    // Each turn shifts the range into one cycle's own time. For a 2 s clip going from 1.5 to 4.5
    // the ranges are (1.5, 4.5], (-0.5, 2.5] and (-2.5, 0.5], so an event at 1 fires once, in the
    // second.
    for (float cycle = std::floor(from / length) * length; cycle < to; cycle += length)
        fire(from - cycle == 0 && cycle == 0 ? -1.0f : from - cycle, to - cycle);
    return fired;
}

bool Animation::StartQueuedIfDue(bool afterAdvance) {
    bool started = false;
    while (!queue_.empty()) {
        bool othersDone = true;
        for (std::size_t i = 0; i < states_.size(); ++i) {
            const AnimationState& s = states_[i];
            if (!s.enabled || s.fadeTarget_ <= 0) continue;  // off, or already on its way out
            const WrapMode mode = s.effectiveWrapMode();
            const bool looping = mode == WrapMode::Loop || mode == WrapMode::PingPong;
            // A looping clip has no end, so it gives way when it completes a cycle, which is known
            // only just after Advance has moved the times; the others are done at their full
            // length.
            const bool done = looping ? afterAdvance && s.finishedCycle_ : s.time >= s.length();
            othersDone = othersDone && done;
        }
        if (!othersDone) return started;
        const Queued q = queue_.front();
        queue_.pop_front();
        AnimationState* target = StateNamed(q.name);
        if (target) target->enabled = false;  // queued again after itself: it starts over
        CrossFade(q.name, q.fade);
        started = true;
        if (!queue_.empty()) return started;  // the next one waits for this one
    }
    return started;
}

void Animation::Advance(float dt) {
    // By index: an event's operation may add a clip, and the list move.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = &states_[i];
        s->finishedCycle_ = false;
        if (!s->enabled) continue;
        const float before = s->time;
        const float time = s->time = before + dt * s->speed;
        const float length = s->length();
        // For a 2 s clip, 1.9 to 2.1 takes the floor from 0 to 1: a cycle ended in this frame.
        if (length > 0 && std::floor(time / length) > std::floor(before / length)) s->finishedCycle_ = true;
        if (FireEvents(*s, before, time)) s = &states_[i];
        if (s->fadeRate_ > 0) {
            const float step = s->fadeRate_ * dt;
            s->weight = s->weight < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight + step)
                                                   : std::max(s->fadeTarget_, s->weight - step);
        } else {
            s->weight = s->fadeTarget_;
        }
    }
    // Before the clean-up below, so a clip that has just ended is still enabled and the queued one
    // can fade in over it.
    if (!queue_.empty()) StartQueuedIfDue(true);
    Apply();
    // After Apply, so that a clip's last pose is written before its state is switched off. Modes
    // other than Once stay enabled past their length.
    for (auto& s : states_) {
        if (!s.enabled) continue;
        if (s.fadeTarget_ <= 0 && s.weight <= 0)
            s.enabled = false;  // faded out
        else if (s.fadeTarget_ > 0 && s.time >= s.length() && s.effectiveWrapMode() == WrapMode::Once) {
            // Played to the end: the last pose stays, the state stops.
            s.enabled = false;
            s.weight = 0;
            s.time = 0;
        }
    }
}

// A changed state list drops all bindings, while a new property generation only repeats the
// look-ups by name and keeps the targets found.
StateBinding& Animation::Rebind(std::size_t state) {
    if (bindingsStale_ || bindings_.size() != states_.size()) {
        bindings_.assign(states_.size(), {});
        bindingsStale_ = false;
    }
    StateBinding& b = bindings_[state];
    const auto& tracks = states_[state].clip().tracks();
    const unsigned generation = AnimatedProperties::generation();
    if (b.tracks.size() == tracks.size() && b.propertyGeneration == generation) [[likely]]
        return b;
    if (b.tracks.size() != tracks.size()) b.tracks.assign(tracks.size(), {});  // new, or keys on a new path
    for (std::size_t k = 0; k < tracks.size(); ++k) b.tracks[k].property = AnimatedProperties::Find(tracks[k].property);
    b.propertyGeneration = generation;
    return b;
}

// The result is remembered in the binding; a child not found is searched for again at the next
// sampling.
GameObject* Animation::FindTarget(BoundTrack& t, const AnimationTrack& track) {
    GameObject* o = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
    t.target = o;
    return o;
}

void Animation::Accumulate(StateBinding& b, const AnimationClip& clip, float t, float weight, std::vector<PendingWrite>& writes) {
    const auto& tracks = clip.tracks();
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        BoundTrack& bt = b.tracks[k];
        GameObject* o = bt.target.Get();
        if (!o) o = FindTarget(bt, tracks[k]);
        if (!o || !bt.property) continue;
        const PropertyLanes v = tracks[k].EvaluateLanes(t, bt.nextKey);
        // Tracks of several states (or two tracks of one) that drive the same property of the same
        // object are blended into one write.
        auto w = std::find_if(writes.begin(), writes.end(),
                              [&](const PendingWrite& e) { return e.object == o && e.property == bt.property; });
        if (w == writes.end()) {
            writes.push_back({o, bt.property});
            w = writes.end() - 1;
        }
        if (bt.property->stepped) {
            // No blending here: the strictly heavier state wins, so on a tie the first one met
            // stays.
            if (weight > w->heaviest) w->heaviest = weight, w->sum = v;
            w->weight = 1;
        } else {
            // 10 at weight 1 and 40 at 0.5 sum to 30 over 1.5, which Apply turns into 20. A lone
            // state gives its full value at whatever weight.
            w->sum += v * weight;
            w->weight += weight;
        }
    }
}

void Animation::Apply() {
    if (!gameObject()) return;
    // A setter may sample this player again: the nested sampling then works in a list of its own.
    std::vector<PendingWrite> writes = std::move(writes_);
    // The list's storage is taken from writes_ and given back at the end, so that later frames can
    // reuse it.
    writes.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const AnimationState& s = states_[i];
        // Weight 0 is left out, which also keeps the divisor below above zero.
        if (s.enabled && s.weight > 0) Accumulate(Bind(i), s.clip(), s.clipTime(), s.weight, writes);
    }
    // The blend is the weighted sum over the sum of the weights; a stepped property takes the value
    // of the heaviest state.
    for (const auto& w : writes) w.property->set(*w.object, ToValue(w.property->stepped ? w.sum : w.sum / w.weight));
    writes_ = std::move(writes);
}

}  // namespace hf
