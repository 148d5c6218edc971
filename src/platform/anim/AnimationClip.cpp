/*
 * Keeps a clip's keys and events in time order and works out what a track gives at a time. Key
 * inserts a key, then KeysChanged rebuilds that track's stretches, which evaluation between two
 * keys reads, so changing keys without that rebuild would leave old values in use. Beyond the end
 * keys their values hold; looping is separate and folds the time before a track sees it.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hf {

PropertyValue AnimationTrack::Evaluate(float t) const {
    if (keys_.empty()) return {};
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    const auto found = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const auto next = static_cast<std::size_t>(found - keys_.begin());
    // NaN fails both end tests, and upper_bound finds no key later than it, so next equals the
    // size and would index past the last stretch.
    if (next == 0 || next >= keys_.size()) return keys_.back().value;  // a NaN time
    return ToValue(Along(next - 1, t));
}

// Walks from the remembered key instead of searching. With keys at 0, 1, 2, 3 and nextKey 1, time
// 2.5 steps to key 3: stretch 2, fraction 0.5. The clamp makes a hint of 0 or one past the keys
// usable, and the end cases leave the hint alone.
AnimationTrack::Place AnimationTrack::Find(float t, std::size_t& nextKey) const {
    using Where = Place::Where;
    const std::size_t n = keys_.size();
    if (n == 0) return {Where::NoKeys};
    if (t <= keys_[0].time) return {Where::First};
    if (t >= keys_[n - 1].time) return {Where::Last};
    // Here keys[0].time < t < keys.back().time: the key after t is in [1, size - 1], and it is the
    // first key later than t, as a binary search would find it.
    std::size_t next = std::clamp<std::size_t>(nextKey, 1, n - 1);
    while (next + 1 < n && keys_[next].time <= t) ++next;
    while (next > 1 && keys_[next - 1].time > t) --next;
    if (keys_[next].time <= t || keys_[next - 1].time > t) {  // only a NaN time gets here
        const auto found = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
        next = static_cast<std::size_t>(found - keys_.begin());
        if (next == 0 || next >= n) return {Where::Last};
    }
    nextKey = next;
    return Inside(next - 1, t);
}

PropertyLanes AnimationTrack::AtEnd(Place::Where where) const {
    switch (where) {
        case Place::Where::First: return ToLanes(keys_.front().value);
        case Place::Where::Last: return ToLanes(keys_.back().value);
        default: return PropertyLanes{};
    }
}

// Central difference over both neighbours: times 0, 1, 3 with values 0, 2, 6 give key 1 a slope of
// 6 / 3 = 2. Neighbours at the same time give 0 instead of dividing by zero.
float AnimationTrack::Slope(std::size_t k, int c) const {
    if (k == 0 || k + 1 >= keys_.size()) return 0.0f;
    const float dt = keys_[k + 1].time - keys_[k - 1].time;
    return dt > 0 ? (keys_[k + 1].value[c] - keys_[k - 1].value[c]) / dt : 0.0f;
}

void AnimationTrack::KeysChanged() {
    stretches_.clear();
    if (keys_.empty()) return;
    stretches_.resize(keys_.size() - 1);
    const float first = keys_.front().time;
    for (std::size_t k = 0; k + 1 < keys_.size(); ++k) {
        Stretch& s = stretches_[k];
        const Keyframe &a = keys_[k], &b = keys_[k + 1];
        s.start = a.time;
        s.end = b.time;
        s.span = b.time - a.time;
        // Compares with the first key's time, not the index, so that keys sharing that time also
        // leave it to Find, which answers with the first key.
        s.lowest = a.time > first ? a.time : std::nextafter(first, std::numeric_limits<float>::infinity());
        PropertyValue change, startTangent, endTangent;
        for (int c = 0; c < 4; ++c) {
            change[c] = b.value[c] - a.value[c];
            // The curve runs over a fraction from 0 to 1, so a slope per second is scaled by the
            // span: 2 over half a second becomes 1.
            startTangent[c] = Slope(k, c) * s.span;
            endTangent[c] = Slope(k + 1, c) * s.span;
        }
        s.from = ToLanes(a.value);
        s.to = ToLanes(b.value);
        s.change = ToLanes(change);
        s.startTangent = ToLanes(startTangent);
        s.endTangent = ToLanes(endTangent);
    }
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, PropertyValue value,
                                  Interpolation interpolation) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
    if (it == tracks_.end()) {
        // The interpolation counts only here; later keys cannot change an existing track's.
        tracks_.emplace_back(std::string(path), std::string(property), interpolation);
        it = tracks_.end() - 1;
    }
    auto& keys = it->keys_;
    // A key at an existing time goes after it, which makes a jump at that time.
    keys.insert(std::upper_bound(keys.begin(), keys.end(), time, [](float x, const Keyframe& k) { return x < k.time; }),
                Keyframe{time, value});
    it->KeysChanged();
    lastKeyOrEvent_ = std::max(lastKeyOrEvent_, time);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, OperationArg arg) {
    events_.push_back({time, std::move(operation), std::move(arg)});
    lastKeyOrEvent_ = std::max(lastKeyOrEvent_, time);
    // Stable, so events at the same time stay in the order they were added.
    std::stable_sort(events_.begin(), events_.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

// With length 2, time 5 loops to 1 and -0.5 to 1.5, as fmod keeps the sign. Ping-pong folds over
// 4: time 3 plays back at 1. At exactly the length, Loop gives 0 but ping-pong the end.
float AnimationClip::WrapTimeBeyond(WrapMode mode, float time, float length) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            const float t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t <= length ? t : 2 * length - t;
        }
        default: return std::clamp(time, 0.0f, length);
    }
}

}  // namespace hf
