#pragma once
// The small kit the game's sounds are made with: a seeded noise source, filters, damped modes and
// envelopes, all on mono float buffers at one sample rate. Every sound draws from its own seeded
// generator, so a sound is the same sample for sample on every run and every machine.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace hf::content::synth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

std::size_t SamplesFor(float seconds);
Buffer Silence(float seconds);

// White noise in [-1, 1] (xorshift; its own stream per seed).
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    float White();
    float Uniform(float lo, float hi);  // both ends included
private:
    std::uint64_t state_;
};

// A second-order section (the usual biquad recipes).
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.7071f);
    static Biquad HighPass(float hz, float q = 0.7071f);
    static Biquad BandPass(float hz, float q);  // unity gain at the centre
    float Process(float x) {
        // Transposed direct form II: well behaved while the coefficients sweep.
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    void Retune(const Biquad& other);  // new coefficients, same state (for sweeps)
private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// One-pole smoothing: pink-ish and brown noise, slow random modulation.
class OnePole {
public:
    explicit OnePole(float hz, float rate = kRate);
    float Process(float x) { return y_ += a_ * (x - y_); }

private:
    float a_, y_ = 0;
};

// The sum over k of partials[k-1] * sin(k x), from sin x and cos x, by the recurrence
// sin(kx) = 2 cos(x) sin((k-1)x) - sin((k-2)x): no sin() per harmonic.
float HarmonicsOf(double sinX, double cosX, const float* partials, int count);

// A damped mode: amp * e^(-t/tau) * sin(2 pi f t), added from `start` seconds on. The heart of the
// struck sounds (rim, board, floor, chimes): a struck object rings at its modes, each dying away.
void AddMode(Buffer& out, float start, float hz, float amp, float tau, float phase = 0);
// The same with the frequency gliding exponentially from hz to endHz over the mode's life.
void AddGlidingMode(Buffer& out, float start, float hz, float endHz, float amp, float tau);

// Attack-decay-sustain-release gain at time t of a note held for `hold` seconds.
float Adsr(float t, float attack, float decay, float sustain, float hold, float release);

void Scale(Buffer& b, float gain);
void Mix(Buffer& into, const Buffer& b, float gain = 1, float start = 0);
float Peak(const Buffer& b);
void NormalizePeak(Buffer& b, float peak);
// Short fades at both ends, so that a sound never starts or stops with a click.
void FadeEdges(Buffer& b, float inSeconds, float outSeconds);
// Makes a loop seamless: the last `seconds` are cross-faded (equal power) into the start and cut
// off, so that the end runs straight into the beginning.
void MakeLoop(Buffer& b, float seconds);
// Gentle saturation (tanh-like) with the level kept: raises the loudness of dense noise without clipping.
void SoftClip(Buffer& b, float drive);

// A tone of harmonics (amplitude of each partial in `partials`, fundamental first) with a linear
// attack and release, held for `seconds`.
void AddTone(Buffer& out, float start, float seconds, float hz, float amp, std::initializer_list<float> partials, float attack = 0.005f,
             float release = 0.03f);
// A small bell: a few nearly harmonic partials, the higher dying sooner.
void AddBell(Buffer& out, float start, float hz, float amp, float tau);
// A short burst of filtered noise: a slap of rubber, a clap, a click.
void AddBurst(Buffer& out, Noise& noise, float start, Biquad filter, float amp, float tau);
// The last touch of a one-off sound: click-free ends and its level.
void Finish(Buffer& b, float peak);

// Noise lowpassed to a slow wobble, peak 1: the swell and fade of a crowd, the flicker of a fire.
// So slow a wobble needs no more than a few hundred points a second: it is made at 1/32 of the rate
// and read between its points.
class Wobble {
public:
    Wobble(Noise& noise, std::size_t n, float hz) : points_(n / kStep + 2) {
        const float rate = float(kRate) / kStep;
        OnePole a(hz, rate), c(hz, rate);
        // Run the filters in first, so the wobble does not start from a standstill.
        for (int i = 0; i < int(rate) / 2; ++i) c.Process(a.Process(noise.White()));
        for (float& p : points_) p = c.Process(a.Process(noise.White()));
        NormalizePeak(points_, 1);
    }
    float operator[](std::size_t i) const {
        const std::size_t k = i / kStep;
        return points_[k] + (points_[k + 1] - points_[k]) * (float(i % kStep) / kStep);
    }

private:
    static constexpr std::size_t kStep = 32;
    Buffer points_;
};

}  // namespace hf::content::synth
