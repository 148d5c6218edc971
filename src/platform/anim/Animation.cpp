#include "platform/anim/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {

namespace {
// Writes the values worked out for a state's tracks (or for tracks of several states that line up)
// to what each track drives. A transform write calls nothing of the game's: the targets and
// bindings stay as they are.
[[gnu::always_inline]] inline void WriteValues(BoundTrack* bound, std::size_t count, const PropertyLanes* values) {
    for (std::size_t k = 0; k < count; ++k) {
        BoundTrack& bt = bound[k];
        if (bt.live && bt.property) WriteTransformValue(bt.live->transform(), bt.transformValue, values[k], bt.memo, bt.sines);
    }
}
}  // namespace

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
            existing = std::move(s);
            bindingsStale_ = true;
            return;
        }
    states_.push_back(std::move(s));
    bindingsStale_ = true;
}

AnimationState* Animation::State(std::string_view name) {
    statesHandedOut_ = true;
    resting_ = false;
    return StateNamed(name);
}

AnimationState* Animation::StateNamed(std::string_view name) {
    for (auto& s : states_)
        if (s.name_ == name) return &s;
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = State(name)) return *s;  // handed out
    Log::Error("animation on \"{}\" has no clip \"{}\"", gameObject() ? gameObject()->Name() : "?", name);
    static AnimationState empty;
    static const auto nothing = std::make_shared<const AnimationClip>("");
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
    resting_ = false;
    for (auto& s : states_)
        if (&s != target) s.enabled = false, s.weight = 0, s.fadeTarget_ = 0;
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
    const float rate = 1 / fadeSeconds;
    for (auto& s : states_) {
        if (&s == target || !s.enabled) continue;
        s.fadeTarget_ = 0;
        s.fadeRate_ = rate;
    }
    if (!target->enabled) {
        target->time = 0;
        target->weight = 0;
    }
    resting_ = false;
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
    resting_ = false;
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
    if (resting_) [[likely]]
        return;
    // Nothing to move, start or pose. The states' own flags are looked at, so a state enabled
    // through a pointer kept from any frame plays.
    if (queue_.empty() && !isPlaying()) {
        resting_ = !statesHandedOut_;
        return;
    }
    Advance(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animation::Sample() { Apply(); }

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
        fire(from == 0 ? -1.0f : from, std::min(to, length));
        return fired;
    }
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
    // What plays is counted on the way for the sampling, unless an event's operation or a queued
    // clip may have changed it since.
    std::size_t playing = 0, first = 0;
    bool counted = true;
    // By index: an event's operation may add a clip.
    AnimationState* states = states_.data();
    std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationState* s = &states[i];
        s->finishedCycle_ = false;
        if (!s->enabled) continue;
        const float before = s->time;
        const float time = s->time = before + dt * s->speed;
        const float length = s->length();
        // With both times in the first pass through the clip, no cycle ended: each over the length
        // is then below 1, its floor 0.
        if (length > 0 && !(before >= 0 && time >= 0 && time < length) && std::floor(time / length) > std::floor(before / length))
            s->finishedCycle_ = true;
        if (!s->clip().events().empty() && FireEvents(*s, before, time)) {
            // An operation may have added a clip, and the list moved.
            states = states_.data();
            count = states_.size();
            s = &states[i];
            counted = false;
        }
        if (s->fadeRate_ > 0) {
            const float step = s->fadeRate_ * dt;
            s->weight = s->weight < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight + step) : std::max(s->fadeTarget_, s->weight - step);
        } else {
            s->weight = s->fadeTarget_;
        }
        if (s->weight > 0 && playing++ == 0) first = i;
    }
    if (!queue_.empty() && StartQueuedIfDue(true)) counted = false;
    if (counted) ApplyPlaying(first, playing);
    else Apply();
    for (auto& s : states_) {
        if (!s.enabled) continue;
        if (s.fadeTarget_ <= 0 && s.weight <= 0) s.enabled = false;  // faded out
        else if (s.fadeTarget_ > 0 && s.time >= s.length() && s.effectiveWrapMode() == WrapMode::Once) {
            // Played to the end: the last pose stays, the state stops.
            s.enabled = false;
            s.weight = 0;
            s.time = 0;
        }
    }
}

StateBinding& Animation::Rebind(std::size_t state) {
    if (bindingsStale_ || bindings_.size() != states_.size()) {
        bindings_.assign(states_.size(), {});
        bindingsStale_ = false;
        ++bindingEpoch_;
    }
    StateBinding& b = bindings_[state];
    const auto& tracks = states_[state].clip().tracks();
    const unsigned generation = AnimatedProperties::generation();
    if (b.tracks.size() == tracks.size() && b.propertyGeneration == generation) [[likely]]
        return b;
    if (b.tracks.size() != tracks.size()) {  // new, or keys were added to the clip on a new path
        b.tracks.assign(tracks.size(), {});
        ++bindingEpoch_;
    }
    b.transformOnly = true;
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        BoundTrack& t = b.tracks[k];
        t.property = AnimatedProperties::Find(tracks[k].property);
        t.transformValue = AnimatedProperties::TransformValueOf(t.property);
        t.memo = {};
        if (t.property && t.transformValue == TransformValue::None) b.transformOnly = false;
    }
    b.propertyGeneration = generation;
    b.channelsChecked = false;
    return b;
}

GameObject* Animation::FindTarget(StateBinding& b, BoundTrack& t, const AnimationTrack& track) {
    GameObject* o = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
    const Ref<GameObject> found = o;
    if (!(found.Id() == t.target.Id())) b.channelsChecked = false;
    t.target = found;
    return o;
}

void Animation::CheckChannels(StateBinding& b, const AnimationClip& clip) {
    // Which object each track drives now (a path that leads nowhere drives nothing).
    const auto& tracks = clip.tracks();
    std::vector<GameObject*> objects(tracks.size());
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        GameObject* o = b.tracks[k].target.Get();
        objects[k] = o ? o : FindTarget(b, b.tracks[k], tracks[k]);
    }
    b.channelsUnique = true;
    for (std::size_t k = 0; k < tracks.size() && b.channelsUnique; ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (objects[k] && b.tracks[k].property && objects[k] == objects[j] && b.tracks[k].property == b.tracks[j].property) {
                b.channelsUnique = false;
                break;
            }
    b.channelsChecked = true;
}

void Animation::Accumulate(StateBinding& b, const AnimationClip& clip, float t, float weight, bool search,
                           std::vector<PendingWrite>& writes) {
    const auto& tracks = clip.tracks();
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        BoundTrack& bt = b.tracks[k];
        GameObject* o = bt.target.Get();
        if (!o) o = FindTarget(b, bt, tracks[k]);
        if (!o || !bt.property) continue;
        const PropertyLanes v = tracks[k].EvaluateLanes(t, bt.nextKey);
        PendingWrite* w = nullptr;
        if (search)
            for (auto& e : writes)
                if (e.object == o && e.property == bt.property) {
                    w = &e;
                    break;
                }
        if (!w) {
            w = &writes.emplace_back();
            w->object = o, w->property = bt.property, w->transformValue = bt.transformValue, w->memo = &bt.memo, w->sines = &bt.sines;
        }
        if (bt.property->stepped) {
            if (weight > w->heaviest) w->heaviest = weight, w->sum = v;
            w->weight = 1;
        } else {
            w->sum += v * weight;
            w->weight += weight;
        }
    }
}

bool Animation::ApplyAlone(std::size_t state) {
    AnimationState& s = states_[state];
    StateBinding& b = Bind(state);
    if (!b.transformOnly) return false;
    if (!b.channelsChecked) CheckChannels(b, s.clip());
    if (!b.channelsUnique) return false;
    const auto& tracks = s.clip().tracks();
    BoundTrack* const bound = b.tracks.data();
    const std::size_t count = tracks.size();
    // Every target first, as the blending path finds them before it writes anything: a target found
    // again may now meet another track's, and then the two are blended there.
    for (std::size_t k = 0; k < count; ++k) {
        GameObject* o = bound[k].target.Get();
        bound[k].live = o ? o : FindTarget(b, bound[k], tracks[k]);
    }
    if (!b.channelsChecked) {
        CheckChannels(b, s.clip());
        if (!b.channelsUnique) return false;
    }
    const float t = s.clipTime();
    if (count == 0) return true;
    if (values_.size() < count) values_.resize(count);
    PropertyLanes* const values = values_.data();
    // What the blend of one state gives: the weighted value over the weight (which turns a -0 into
    // 0). At full weight that is the value plus 0, to the bit.
    const float weight = s.weight;
    const PropertyLanes zero{};
    const bool linedUp = s.clip().keysLinedUp();
    const AnimationTrack::Place place = linedUp ? tracks[0].Locate(t, b.nextKey) : AnimationTrack::Place{};
    if (weight == 1 && linedUp) {
        AnimationTrack::AtEach(tracks.data(), count, place, [&](std::size_t k, PropertyLanes v) { values[k] = zero + v; });
    } else {
        for (std::size_t k = 0; k < count; ++k) {
            const PropertyLanes v = linedUp ? tracks[k].At(place) : tracks[k].EvaluateLanes(t, bound[k].nextKey);
            values[k] = (zero + v * weight) / weight;
        }
    }
    WriteValues(bound, count, values);
    return true;
}

bool Animation::ApplyLinedUp(std::size_t first, std::size_t playing) {
    // Written out for each number of states, so that a cross-fade of two keeps its few values at hand.
    switch (playing) {
    case 2: return ApplyLinedUpOf<2>(first);
    case 3: return ApplyLinedUpOf<3>(first);
    case 4: return ApplyLinedUpOf<4>(first);
    default: return false;
    }
}

template <std::size_t playing>
bool Animation::ApplyLinedUpOf(std::size_t first) {
    std::array<std::size_t, playing> which{};
    for (std::size_t i = first, n = 0; n < playing; ++i)
        if (states_[i].enabled && states_[i].weight > 0) which[n++] = i;
    // All bound before any binding is held: binding one may make the list again.
    for (std::size_t n = 0; n < playing; ++n) Bind(which[n]);
    std::array<StateBinding*, playing> bound{};
    std::array<const std::vector<AnimationTrack>*, playing> tracks{};
    for (std::size_t n = 0; n < playing; ++n) {
        StateBinding& b = bindings_[which[n]];
        const AnimationClip& clip = states_[which[n]].clip();
        if (!b.transformOnly) return false;
        if (!b.channelsChecked) CheckChannels(b, clip);
        if (!b.channelsUnique || clip.tracks().size() != states_[which[0]].clip().tracks().size()) return false;
        bound[n] = &b;
        tracks[n] = &clip.tracks();
    }
    const std::size_t count = tracks[0]->size();
    // Every target first, as the blending path finds them before it writes anything: a target found
    // again may now meet another track's, and then the two are blended there.
    for (std::size_t n = 0; n < playing; ++n) {
        StateBinding& b = *bound[n];
        for (std::size_t k = 0; k < count; ++k) {
            BoundTrack& bt = b.tracks[k];
            const BoundTrack& lead = bound[0]->tracks[k];
            if (n > 0 && lead.live && bt.target.Id() == lead.target.Id()) {  // the same object, found already
                bt.live = lead.live;
                continue;
            }
            GameObject* o = bt.target.Get();
            bt.live = o ? o : FindTarget(b, bt, (*tracks[n])[k]);
        }
        if (!b.channelsChecked) {
            CheckChannels(b, states_[which[n]].clip());
            if (!b.channelsUnique) return false;
        }
    }
    for (std::size_t n = 1; n < playing; ++n)
        for (std::size_t k = 0; k < count; ++k)
            if (bound[n]->tracks[k].live != bound[0]->tracks[k].live || bound[n]->tracks[k].property != bound[0]->tracks[k].property)
                return false;
    std::array<float, playing> times{}, weights{};
    std::array<AnimationTrack::Place, playing> places{};
    float weight = 0;
    for (std::size_t n = 0; n < playing; ++n) {
        AnimationState& s = states_[which[n]];
        times[n] = s.clipTime();
        weights[n] = s.weight;
        weight += s.weight;
        if (count > 0 && s.clip().keysLinedUp()) places[n] = (*tracks[n])[0].Locate(times[n], bound[n]->nextKey);
    }
    if (count == 0) return true;
    if (values_.size() < count) values_.resize(count);
    PropertyLanes* const values = values_.data();
    // Track k of every state drives the same thing: the blend of them is the weighted sum over the
    // sum of the weights, added up state by state as the blending path adds them.
    using Where = AnimationTrack::Place::Where;
    if (playing == 2 && places[0].where != Where::NoKeys && places[1].where != Where::NoKeys) {
        // A cross-fade between two clips keyed pose by pose: the most common blend, written out.
        const PropertyLanes zero{};
        AnimationTrack::AtEach(tracks[0]->data(), count, places[0], [&](std::size_t k, PropertyLanes v) { values[k] = zero + v * weights[0]; });
        AnimationTrack::AtEach(tracks[1]->data(), count, places[1], [&](std::size_t k, PropertyLanes v) { values[k] = (values[k] + v * weights[1]) / weight; });
    } else {
        for (std::size_t k = 0; k < count; ++k) {
            PropertyLanes sum{};
            for (std::size_t n = 0; n < playing; ++n) {
                const AnimationTrack& track = (*tracks[n])[k];
                const bool linedUp = places[n].where != Where::NoKeys;
                sum += (linedUp ? track.At(places[n]) : track.EvaluateLanes(times[n], bound[n]->tracks[k].nextKey)) * weights[n];
            }
            values[k] = sum / weight;
        }
    }
    WriteValues(bound[0]->tracks.data(), count, values);
    return true;
}

void Animation::Apply() {
    std::size_t playing = 0, first = 0;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled && states_[i].weight > 0 && playing++ == 0) first = i;
    ApplyPlaying(first, playing);
}

void Animation::ApplyPlaying(std::size_t first, std::size_t playing) {
    if (playing == 0 || !gameObject()) return;
    if (playing == 1 ? ApplyAlone(first) : ApplyLinedUp(first, playing)) return;
    // A setter may sample this player again: the nested sampling then works in a list of its own.
    std::vector<PendingWrite> writes = std::move(writes_);
    writes.clear();
    for (std::size_t i = first, left = playing; left > 0; ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || s.weight <= 0) continue;
        --left;
        const float t = s.clipTime();
        StateBinding& b = Bind(i);
        if (!b.channelsChecked) CheckChannels(b, s.clip());
        // One state whose tracks drive different things: each track is a write of its own, with no
        // search for another track's write to blend with.
        const bool alone = playing == 1 && b.channelsUnique;
        Accumulate(b, s.clip(), t, s.weight, !alone, writes);
        if (alone && !b.channelsChecked) {  // a target changed on the way: two tracks may now meet
            CheckChannels(b, s.clip());
            if (!b.channelsUnique) {
                writes.clear();
                Accumulate(b, s.clip(), t, s.weight, true, writes);
            }
        }
    }
    const unsigned epoch = bindingEpoch_;
    for (const auto& w : writes) {
        const PropertyValue v = ToValue(w.property->stepped ? w.sum : w.sum / w.weight);
        const bool memoLives = epoch == bindingEpoch_;
        WriteProperty(*w.object, *w.property, w.transformValue, v, memoLives ? w.memo : nullptr, memoLives ? w.sines : nullptr);
    }
    writes_ = std::move(writes);
}

}  // namespace hf
