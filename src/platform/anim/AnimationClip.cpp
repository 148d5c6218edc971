#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace hf {

PropertyValue AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    return Between<4>(t, static_cast<std::size_t>(next - keys.begin()));
}

template <int N> PropertyValue AnimationTrack::EvaluateFirst(float t, std::size_t& nextKey) const {
    const std::size_t n = keys.size();
    if (n == 0) return {};
    if (t <= keys[0].time) return keys[0].value;
    if (t >= keys[n - 1].time) return keys[n - 1].value;
    // Here keys[0].time < t < keys.back().time: the key after t is in [1, size - 1], and it is the
    // first key later than t, as a binary search would find it.
    std::size_t next = std::clamp<std::size_t>(nextKey, 1, n - 1);
    if (stretches_.size() + 1 == n) {
        const Stretch& s = stretches_[next - 1];
        if (s.start <= t && t < s.end) [[likely]] {
            nextKey = next;
            return Between<N>(t, next);
        }
    }
    while (next + 1 < n && keys[next].time <= t) ++next;
    while (next > 1 && keys[next - 1].time > t) --next;
    if (keys[next].time <= t || keys[next - 1].time > t) [[unlikely]] {  // only a NaN time gets here
        const auto found = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
        next = static_cast<std::size_t>(found - keys.begin());
        if (next == 0 || next >= n) return keys.back().value;
    }
    nextKey = next;
    return Between<N>(t, next);
}

template PropertyValue AnimationTrack::EvaluateFirst<3>(float, std::size_t&) const;
template PropertyValue AnimationTrack::EvaluateFirst<4>(float, std::size_t&) const;

// Smooth: a cubic through the keys with Catmull-Rom slopes (flat at the ends), so a curve through
// several keys has no corners.
template <int N> PropertyValue AnimationTrack::Between(float t, std::size_t next) const {
    if (interpolation == Interpolation::Step) return keys[next - 1].value;
    PropertyValue out{};
    if (stretches_.size() + 1 == keys.size()) [[likely]] {
        const Stretch& s = stretches_[next - 1];
        const float u = s.span > 0 ? (t - s.start) / s.span : 1;
        if (interpolation == Interpolation::Linear) {
            for (int c = 0; c < N; ++c) out[c] = s.from[c] + s.change[c] * u;
            return out;
        }
        const float u2 = u * u, u3 = u2 * u;
        const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
        for (int c = 0; c < N; ++c) out[c] = h00 * s.from[c] + h10 * s.startTangent[c] + h01 * s.to[c] + h11 * s.endTangent[c];
        return out;
    }
    const Keyframe& b = keys[next];
    const Keyframe& a = keys[next - 1];
    const float span = b.time - a.time;
    const float u = span > 0 ? (t - a.time) / span : 1;
    if (interpolation == Interpolation::Linear) {
        for (int c = 0; c < N; ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
        return out;
    }
    const std::size_t ia = next - 1;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    for (int c = 0; c < N; ++c) {
        const float m0 = Slope(ia, c) * span, m1 = Slope(next, c) * span;
        out[c] = h00 * a.value[c] + h10 * m0 + h01 * b.value[c] + h11 * m1;
    }
    return out;
}

float AnimationTrack::Slope(std::size_t k, int c) const {
    if (k == 0 || k + 1 >= keys.size()) return 0.0f;
    const float dt = keys[k + 1].time - keys[k - 1].time;
    return dt > 0 ? (keys[k + 1].value[c] - keys[k - 1].value[c]) / dt : 0.0f;
}

void AnimationTrack::KeysChanged() {
    stretches_.clear();
    if (keys.empty()) return;
    stretches_.resize(keys.size() - 1);
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
        Stretch& s = stretches_[k];
        const Keyframe &a = keys[k], &b = keys[k + 1];
        s.start = a.time;
        s.end = b.time;
        s.span = b.time - a.time;
        s.from = a.value;
        s.to = b.value;
        for (int c = 0; c < 4; ++c) {
            s.change[c] = b.value[c] - a.value[c];
            s.startTangent[c] = Slope(k, c) * s.span;
            s.endTangent[c] = Slope(k + 1, c) * s.span;
        }
    }
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, PropertyValue value,
                                  Interpolation interpolation) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
    if (it == tracks_.end()) {
        tracks_.emplace_back(std::string(path), std::string(property), interpolation);
        it = tracks_.end() - 1;
    }
    auto& keys = it->keys;
    keys.insert(std::upper_bound(keys.begin(), keys.end(), time, [](float x, const Keyframe& k) { return x < k.time; }),
                Keyframe{time, value});
    it->KeysChanged();
    lastKeyOrEvent_ = std::max(lastKeyOrEvent_, time);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, OperationArg arg) {
    events_.push_back({time, std::move(operation), std::move(arg)});
    lastKeyOrEvent_ = std::max(lastKeyOrEvent_, time);
    std::stable_sort(events_.begin(), events_.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::WrapTime(WrapMode mode, float time, float length) {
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
    default:
        return std::clamp(time, 0.0f, length);
    }
}

}  // namespace hf
