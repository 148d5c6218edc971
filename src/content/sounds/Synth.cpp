/*
 * Builds sounds by adding parts into a float buffer whose length is fixed first, usually with
 * Silence. The Add functions and Mix sum onto what is there and stop at the buffer's end, so parts
 * can overlap in time and none makes the sound longer. Levels are relative until Finish or
 * NormalizePeak sets the final peak. Noise is a stream that advances with each draw, so changing
 * the number or order of draws changes what follows.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace hf::content::synth {

// Rounds to the nearest sample, so 0.45 s gives 19845; a negative time counts as 0.
std::size_t SamplesFor(float seconds) { return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate)); }
Buffer Silence(float seconds) { return Buffer(SamplesFor(seconds), 0.0f); }

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
    // Xorshift maps zero to zero, so a zero state would repeat the same value for good.
    if (state_ == 0) state_ = 1;
}

float Noise::White() { return Uniform(-1, 1); }

float Noise::Uniform(float lo, float hi) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    constexpr double kUnit = 1.0 / static_cast<double>((1ull << 53) - 1);
    // The top 53 bits fit a double exactly, and dividing by 2^53 - 1 lets the result reach 1 as
    // well as 0.
    const double unit = static_cast<double>(state_ >> 11) * kUnit;
    return lo + static_cast<float>(unit) * (hi - lo);
}

// Dividing by a0 here spares Process a sixth coefficient. The three designs share their poles (a1,
// a2) and differ in the zeros; q must not be 0.
Biquad Biquad::LowPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad b;
    const float a0 = 1 + alpha;
    b.b0_ = (1 - cw) / 2 / a0;
    b.b1_ = (1 - cw) / a0;
    b.b2_ = (1 - cw) / 2 / a0;
    b.a1_ = -2 * cw / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::HighPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad b;
    const float a0 = 1 + alpha;
    b.b0_ = (1 + cw) / 2 / a0;
    b.b1_ = -(1 + cw) / a0;
    b.b2_ = (1 + cw) / 2 / a0;
    b.a1_ = -2 * cw / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::BandPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad b;
    const float a0 = 1 + alpha;
    b.b0_ = alpha / a0;
    b.b1_ = 0;
    b.b2_ = -alpha / a0;
    b.a1_ = -2 * cw / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

// z1_ and z2_ are left alone, since replacing them in mid-sound would make the output jump.
void Biquad::Retune(const Biquad& other) { b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_; }

OnePole::OnePole(float hz, float rate) : a_(1 - std::exp(-2 * kPi * hz / rate)) {}

float HarmonicsOf(double sinX, double cosX, const float* partials, int count) {
    const double c2 = 2 * cosX;
    // Seeds the recurrence with sin(0) and sin(x), so partials[0] weighs the fundamental.
    double prev = 0, cur = sinX, sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += partials[k] * cur;
        const double next = c2 * cur - prev;
        prev = cur;
        cur = next;
    }
    return static_cast<float>(sum);
}

void AddMode(Buffer& out, float start, float hz, float amp, float tau, float phase) {
    // A start past the end leaves first above last, and the loop does not run.
    const std::size_t first = SamplesFor(start);
    // Stop once the mode is 80 dB down: nothing audible is lost and long buffers stay cheap.
    const std::size_t last = std::min(out.size(), first + SamplesFor(tau * 9.2f));
    const double w = 2 * 3.14159265358979 * hz / kRate, decay = std::exp(-1.0 / (tau * kRate));
    // A rotating phasor: exact, and far cheaper than sin() per sample.
    double c = std::cos(phase), s = std::sin(phase), g = amp;
    const double cw = std::cos(w), sw = std::sin(w);
    for (std::size_t i = first; i < last; ++i) {
        out[i] += static_cast<float>(g * s);
        const double nc = c * cw - s * sw;
        s = s * cw + c * sw;
        c = nc;
        g *= decay;
    }
}

// The phase is summed step by step because the frequency changes; sin(2 pi f t) with a moving f
// would bend the pitch wrongly. The glide spans 9.2 tau, so most of it falls in the quiet tail:
// from 125 to 85 Hz, the pitch is still about 120 Hz after one tau.
void AddGlidingMode(Buffer& out, float start, float hz, float endHz, float amp, float tau) {
    const std::size_t first = SamplesFor(start);
    const std::size_t last = std::min(out.size(), first + SamplesFor(tau * 9.2f));
    double phase = 0;
    const double life = tau * 9.2;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        const double f = hz * std::pow(endHz / hz, std::min(t / life, 1.0));
        phase += 2 * 3.14159265358979 * f / kRate;
        out[i] += static_cast<float>(amp * std::exp(-t / tau) * std::sin(phase));
    }
}

// `hold` counts from the note's start, attack and decay included.
float Adsr(float t, float attack, float decay, float sustain, float hold, float release) {
    if (t < 0) return 0;
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > hold) {
        const float r = (t - hold) / release;
        if (r >= 1) return 0;
        // The release falls from the level reached at `hold`, which avoids a jump when the note
        // ends early: held 0.01 s with a 0.02 s attack, it falls from 0.5.
        const float atHold = hold < attack ? hold / attack : hold < attack + decay ? 1 - (1 - sustain) * (hold - attack) / decay : sustain;
        level = atHold * (1 - r);
    }
    return level;
}

void Scale(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

void Mix(Buffer& into, const Buffer& b, float gain, float start) {
    const std::size_t first = SamplesFor(start);
    // Also keeps the unsigned subtraction below from wrapping.
    if (first >= into.size()) return;
    const std::size_t n = std::min(b.size(), into.size() - first);
    for (std::size_t i = 0; i < n; ++i) into[first + i] += gain * b[i];
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::abs(s));
    return p;
}

void NormalizePeak(Buffer& b, float peak) {
    const float p = Peak(b);
    // A silent buffer stays as it is, instead of being divided by zero.
    if (p > 0) Scale(b, peak / p);
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    const std::size_t in = std::min(b.size(), SamplesFor(inSeconds)), out = std::min(b.size(), SamplesFor(outSeconds));
    // The outermost sample at each end becomes exactly 0. A fade of no samples skips its loop, and
    // with it the division by zero.
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void MakeLoop(Buffer& b, float seconds) {
    // At most half the buffer, so that the tail read below is not yet overwritten by the head.
    const std::size_t n = std::min(b.size() / 2, SamplesFor(seconds));
    if (n == 0) return;
    const std::size_t tail = b.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const float fadeIn = std::sin(0.5f * kPi * x), fadeOut = std::cos(0.5f * kPi * x);
        // At i = 0 this is nearly the old b[tail], the sample that followed b[tail - 1], which
        // becomes the last one: that is what hides the seam.
        b[i] = b[i] * fadeIn + b[tail + i] * fadeOut;
    }
    b.resize(tail);
}

void SoftClip(Buffer& b, float drive) {
    const float p = Peak(b);
    if (p <= 0) return;
    // tanh by its Pade form, exact to 2% and a fraction of the cost; flat at 1 beyond x = 3.
    for (float& s : b) {
        // Dividing by the peak makes `drive` independent of the level. The clamp is needed because
        // the fraction rises above 1 past x = 3. With drive 2, a sample at half the peak ends at
        // about 0.79 of it.
        const float x = std::clamp(drive * s / p, -3.0f, 3.0f);
        s = x * (27 + x * x) / (27 + 9 * x * x);
    }
    NormalizePeak(b, p);
}

void AddTone(Buffer& out, float start, float seconds, float hz, float amp, std::initializer_list<float> partials, float attack,
             float release) {
    const std::size_t first = SamplesFor(start), n = SamplesFor(seconds + release);
    // Partials above the top of the band would fold back as noise: they are left out.
    std::vector<float> kept;
    // Once one partial is too high, kept stops growing and the later ones fail too, so kept[k]
    // stays harmonic k + 1. At 5000 Hz four partials pass, 20000 being under the limit of about
    // 20045. A zero amplitude still holds its place.
    for (float p : partials)
        if (hz * float(kept.size() + 1) < kRate / 2.2f) kept.push_back(p);
    // The phase as a unit phasor turned by the fixed step each sample.
    const double step = 2 * 3.14159265358979 * hz / kRate, stepCos = std::cos(step), stepSin = std::sin(step);
    double c = 1, sn = 0;
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // With a sustain of 1 the decay stage is flat: the tone goes from attack straight to full
        // level.
        const float env = Adsr(t, attack, 0.001f, 1, seconds, release);
        out[first + i] += amp * env * HarmonicsOf(sn, c, kept.data(), int(kept.size()));
        const double nc = c * stepCos - sn * stepSin;
        sn = sn * stepCos + c * stepSin;
        c = nc;
    }
}

void AddBell(Buffer& out, float start, float hz, float amp, float tau) {
    AddMode(out, start, hz, amp, tau);
    AddMode(out, start, hz * 2.0f, amp * 0.35f, tau * 0.45f);
    AddMode(out, start, hz * 3.01f, amp * 0.12f, tau * 0.25f);
}

// The filter is a copy, so its state ends with the burst, but the noise is the caller's and moves
// on one draw per sample written. At 7 tau the burst is down to about 0.001 of its start.
void AddBurst(Buffer& out, Noise& noise, float start, Biquad filter, float amp, float tau) {
    const std::size_t first = SamplesFor(start), n = SamplesFor(tau * 7);
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[first + i] += amp * std::exp(-t / tau) * filter.Process(noise.White());
    }
}

void Finish(Buffer& b, float peak) {
    // Fading comes first because it can lower the peak of a sound that is loudest at its start;
    // normalising afterwards still reaches `peak`.
    FadeEdges(b, 0.001f, 0.02f);
    NormalizePeak(b, peak);
}

}  // namespace hf::content::synth
