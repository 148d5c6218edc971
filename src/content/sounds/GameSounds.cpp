#include "content/sounds/GameSounds.h"

#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"

#include <cmath>
#include <functional>
#include <string>

namespace hf::content::sounds {
using namespace synth;

namespace {
// Noise lowpassed to a slow wobble, peak 1: the swell and fade of a crowd, the flicker of a fire.
// A wobble this slow needs no more than a few hundred points a second: it is made at 1/32 of the
// rate, peak 1, and read between its points.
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

// A tone of harmonics (amplitude of each partial in `partials`, fundamental first) with a linear
// attack and release, held for `seconds`.
void AddTone(Buffer& out, float start, float seconds, float hz, float amp, std::initializer_list<float> partials,
             float attack = 0.005f, float release = 0.03f) {
    const std::size_t first = SamplesFor(start), n = SamplesFor(seconds + release);
    // Partials above the top of the band would fold back as noise: they are left out.
    std::vector<float> kept;
    for (float p : partials)
        if (hz * float(kept.size() + 1) < kRate / 2.2f) kept.push_back(p);
    // The phase as a unit phasor turned by the fixed step each sample.
    const double step = 2 * 3.14159265358979 * hz / kRate, stepCos = std::cos(step), stepSin = std::sin(step);
    double c = 1, sn = 0;
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Adsr(t, attack, 0.001f, 1, seconds, release);
        out[first + i] += amp * env * HarmonicsOf(sn, c, kept.data(), int(kept.size()));
        const double nc = c * stepCos - sn * stepSin;
        sn = sn * stepCos + c * stepSin;
        c = nc;
    }
}

// A small bell: a few nearly harmonic partials, the higher dying sooner.
void AddBell(Buffer& out, float start, float hz, float amp, float tau) {
    AddMode(out, start, hz, amp, tau);
    AddMode(out, start, hz * 2.0f, amp * 0.35f, tau * 0.45f);
    AddMode(out, start, hz * 3.01f, amp * 0.12f, tau * 0.25f);
}

// A short burst of filtered noise: a slap of rubber, a clap, a click.
void AddBurst(Buffer& out, Noise& noise, float start, Biquad filter, float amp, float tau) {
    const std::size_t first = SamplesFor(start), n = SamplesFor(tau * 7);
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[first + i] += amp * std::exp(-t / tau) * filter.Process(noise.White());
    }
}

void Finish(Buffer& b, float peak) {
    FadeEdges(b, 0.001f, 0.02f);
    NormalizePeak(b, peak);
}

// --- Struck sounds: modal synthesis -----------------------------------------------------------

// The ball on hardwood: the boom of the floor and the ball's body, falling in pitch as the rubber
// springs back, the ring of the air inside the ball, and the slap of rubber on wood.
Buffer FloorBounce() {
    Noise noise(11);
    Buffer b = Silence(0.45f);
    AddGlidingMode(b, 0, 125, 85, 0.9f, 0.045f);
    AddMode(b, 0, 62, 0.45f, 0.06f);
    // Small speakers hardly move below 150 Hz: the body and the cavity carry the bounce there.
    AddMode(b, 0, 250, 0.25f, 0.03f);
    AddMode(b, 0, 520, 0.22f, 0.025f);
    AddBurst(b, noise, 0, Biquad::LowPass(2200), 0.5f, 0.0015f);
    Finish(b, 0.7f);
    return b;
}

// The ball on the rim: a steel ring rings at its bending modes (ratios n(n^2-1)/sqrt(n^2+1) for
// n = 2, 3, ...), each split into two close twins that beat, the higher dying sooner; the ball's own
// thump and a click start it.
Buffer RimHit() {
    Noise noise(12);
    Buffer b = Silence(1.8f);
    const float f0 = 470;
    const float ratios[] = {1.0f, 2.83f, 5.42f, 8.77f, 12.9f};
    const float amps[] = {1.0f, 0.7f, 0.45f, 0.28f, 0.16f};
    const float taus[] = {0.45f, 0.30f, 0.18f, 0.10f, 0.06f};
    for (int m = 0; m < 5; ++m) {
        AddMode(b, 0, f0 * ratios[m], amps[m] * 0.6f, taus[m]);
        AddMode(b, 0, f0 * ratios[m] * 1.004f, amps[m] * 0.4f, taus[m] * 0.9f, 1.0f);
    }
    AddGlidingMode(b, 0, 170, 120, 0.5f, 0.02f);
    AddBurst(b, noise, 0, Biquad::HighPass(2000), 0.25f, 0.001f);
    Finish(b, 0.7f);
    return b;
}

// The ball on the backboard: a dull thud. A heavy panel in a frame moves as a whole at a low
// frequency and rings briefly at a few panel modes; the rubber slap is dark.
Buffer BoardHit() {
    Noise noise(13);
    Buffer b = Silence(0.55f);
    AddGlidingMode(b, 0, 105, 80, 1.0f, 0.06f);
    AddMode(b, 0, 210, 0.6f, 0.05f);
    AddMode(b, 0, 340, 0.45f, 0.035f);
    AddMode(b, 0, 530, 0.3f, 0.025f);
    AddMode(b, 0, 810, 0.12f, 0.015f);
    AddBurst(b, noise, 0, Biquad::LowPass(1200), 0.4f, 0.002f);
    Finish(b, 0.7f);
    return b;
}

// The ball in the chain-link fence: the frame's thump, then dozens of links knocking together,
// thick at first and thinning out.
Buffer FenceHit() {
    Noise noise(14);
    Buffer b = Silence(0.7f);
    AddMode(b, 0, 140, 0.4f, 0.05f);
    for (int i = 0; i < 45; ++i) {
        const float t = std::min(-0.09f * std::log(noise.Uniform(0.02f, 1.0f)), 0.5f);
        const float level = 0.15f * std::exp(-t / 0.2f);
        AddMode(b, t, noise.Uniform(1800, 5200), level, noise.Uniform(0.012f, 0.03f));
        AddMode(b, t, noise.Uniform(2500, 7000), level * 0.6f, noise.Uniform(0.006f, 0.015f));
    }
    Finish(b, 0.65f);
    return b;
}

// --- Air and crowds: filtered noise ------------------------------------------------------------

// The net: a breath of bright noise through the strings, which flutter as the ball drops through.
Buffer Swish() {
    Noise noise(21);
    Buffer b = Silence(0.55f);
    Biquad band = Biquad::BandPass(3500, 0.8f), high = Biquad::HighPass(1500);
    const Wobble flutter(noise, b.size(), 40);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = t < 0.025f ? t / 0.025f : t < 0.06f ? 1 : std::exp(-(t - 0.06f) / 0.12f);
        b[i] = env * (0.75f + 0.25f * flutter[i]) * high.Process(band.Process(noise.White()));
    }
    Finish(b, 0.6f);
    return b;
}

// The throw: air rushing past the ball, a band of noise that rises and falls, after the soft pat
// of the hands letting go.
Buffer Shot() {
    Noise noise(22);
    Buffer b = Silence(0.4f);
    Biquad band = Biquad::BandPass(500, 1.5f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate, x = std::min(t / 0.36f, 1.0f);
        band.Retune(Biquad::BandPass(500 + 1300 * std::sin(kPi * x), 1.5f));
        b[i] = std::sin(kPi * x) * std::sin(kPi * x) * band.Process(noise.White());
    }
    AddMode(b, 0, 180, 0.12f, 0.015f);
    Finish(b, 0.55f);
    return b;
}

// The crowd waiting: many people talking, heard as bands of noise in the voice range, each
// swelling and fading at the pace of syllables, over the low rumble of the hall.
Buffer Crowd() {
    Noise noise(31);
    const float loopSeconds = 8, fade = 1;
    Buffer b = Silence(loopSeconds + fade);
    const float centres[] = {350, 550, 800, 1200, 1800, 2600};
    const float levels[] = {1.0f, 1.0f, 0.9f, 0.7f, 0.45f, 0.25f};
    std::vector<Biquad> bands;
    std::vector<Wobble> swells;
    for (int k = 0; k < 6; ++k) {
        bands.push_back(Biquad::BandPass(centres[k], 1.2f));
        swells.emplace_back(noise, b.size(), noise.Uniform(3, 6));
    }
    // Sample by sample across the bands: six independent filters keep the processor busy.
    for (std::size_t i = 0; i < b.size(); ++i)
        for (int k = 0; k < 6; ++k) b[i] += levels[k] * (0.6f + 0.4f * swells[k][i]) * bands[k].Process(noise.White());
    OnePole r1(150), r2(150);
    Biquad high = Biquad::HighPass(90);
    for (float& s : b) s = high.Process(s + 0.8f * r2.Process(r1.Process(noise.White())));
    SoftClip(b, 1.5f);
    // Voices through a hall arrive dark: the hiss above them (and what the saturation added) goes.
    Biquad dark1 = Biquad::LowPass(3500), dark2 = Biquad::LowPass(3500);
    for (float& s : b) s = dark2.Process(dark1.Process(s));
    MakeLoop(b, fade);
    NormalizePeak(b, 0.8f);
    return b;
}

// The crowd on a basket: a bright roar that swells and dies away, with cheering voices that rise
// in pitch and a patter of claps.
Buffer Cheer() {
    Noise noise(32);
    Buffer b = Silence(3.2f);
    const float centres[] = {700, 1100, 1700, 2600, 3800};
    std::vector<Biquad> bands;
    std::vector<Wobble> swells;
    for (float c : centres) {
        bands.push_back(Biquad::BandPass(c, 1.0f));
        swells.emplace_back(noise, b.size(), 5);
    }
    const float fall = std::exp(-1.0f / (0.6f * kRate));
    float env = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        env = t < 0.25f ? t / 0.25f : t < 1.0f ? 1 : env * fall;
        for (std::size_t k = 0; k < bands.size(); ++k)
            b[i] += 0.5f * env * (0.7f + 0.3f * swells[k][i]) * bands[k].Process(noise.White());
    }
    for (int v = 0; v < 8; ++v) {
        const float start = noise.Uniform(0, 0.3f), length = noise.Uniform(0.8f, 1.6f), f0 = noise.Uniform(220, 420);
        const float vibrato = noise.Uniform(4.5f, 6.0f);
        Biquad formant = Biquad::BandPass(noise.Uniform(700, 1000), 2.0f);
        // The voice's phase and its vibrato's as unit phasors turned a little each sample: no sin()
        // per sample. The voice's step changes as it glides, so it is turned by the series of the
        // small angle and set back on the unit circle now and then.
        double vc = 1, vs = 0;
        double wc = 1, ws = 0;
        const double vibStep = 2 * 3.14159265358979 * vibrato / kRate, vibCos = std::cos(vibStep), vibSin = std::sin(vibStep);
        for (std::size_t i = SamplesFor(start), k = 0; i < SamplesFor(start + length) && i < b.size(); ++i, ++k) {
            const float t = static_cast<float>(i) / kRate - start;
            const double f = f0 * (1 + 0.15f * std::min(t / 0.4f, 1.0f)) * (1 + 0.01 * ws);
            const double d = 2 * 3.14159265358979 * f / kRate, d2 = d * d;
            const double cd = 1 - d2 / 2 + d2 * d2 / 24, sd = d * (1 - d2 / 6 + d2 * d2 / 120);
            const double nvc = vc * cd - vs * sd;
            vs = vs * cd + vc * sd;
            vc = nvc;
            const double nwc = wc * vibCos - ws * vibSin;
            ws = ws * vibCos + wc * vibSin;
            wc = nwc;
            if ((k & 1023) == 1023) {
                const double r = 1 / std::sqrt(vc * vc + vs * vs);
                vc *= r, vs *= r;
            }
            static constexpr float kVoice[] = {1, 1 / 2.f, 1 / 3.f, 1 / 4.f, 1 / 5.f, 1 / 6.f};
            const float v2 = HarmonicsOf(vs, vc, kVoice, 6);
            b[i] += 0.25f * Adsr(t, 0.08f, 0.2f, 0.7f, length - 0.3f, 0.3f) * formant.Process(v2);
        }
    }
    for (int c = 0; c < 60; ++c) {
        const float t = 0.2f + std::min(-0.7f * std::log(noise.Uniform(0.03f, 1.0f)), 2.3f);
        AddBurst(b, noise, t, Biquad::BandPass(noise.Uniform(1200, 2000), 1.0f), 0.6f, 0.008f);
    }
    Finish(b, 0.75f);
    return b;
}

// --- Fire --------------------------------------------------------------------------------------

// The burning ball: a deep flickering roar, a hiss of flame above it, and the crackle of sparks.
Buffer FireLoop() {
    Noise noise(41);
    const float loopSeconds = 4, fade = 0.5f;
    Buffer b = Silence(loopSeconds + fade);
    const Wobble flicker(noise, b.size(), 3), hissWobble(noise, b.size(), 6);
    OnePole r1(220), r2(220);
    Biquad hiss = Biquad::BandPass(1200, 0.7f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float roar = 6.0f * r2.Process(r1.Process(noise.White()));
        b[i] = (0.7f + 0.3f * flicker[i]) * roar + 0.12f * (0.6f + 0.4f * hissWobble[i]) * hiss.Process(noise.White());
    }
    const int crackles = static_cast<int>(14 * (loopSeconds + fade));
    for (int c = 0; c < crackles; ++c) {
        const float t = noise.Uniform(0, loopSeconds + fade - 0.02f);
        AddMode(b, t, noise.Uniform(2000, 6000), noise.Uniform(0.1f, 0.35f), noise.Uniform(0.002f, 0.005f));
        if (noise.Uniform(0, 1) < 0.2f) AddMode(b, t, noise.Uniform(250, 400), 0.15f, 0.01f);
    }
    Biquad high = Biquad::HighPass(40);
    for (float& s : b) s = high.Process(s);
    MakeLoop(b, fade);
    NormalizePeak(b, 0.7f);
    return b;
}

// The ball catching fire: a whoosh whose band sweeps up as the flame takes, over a low thump.
Buffer FireStart() {
    Noise noise(42);
    Buffer b = Silence(1.3f);
    Biquad band = Biquad::BandPass(250, 1.2f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        band.Retune(Biquad::BandPass(250 * std::pow(10.0f, std::min(t / 0.5f, 1.0f)), 1.2f));
        const float env = t < 0.12f ? t / 0.12f : t < 0.4f ? 1 : std::exp(-(t - 0.4f) / 0.3f);
        b[i] = env * band.Process(noise.White());
    }
    AddGlidingMode(b, 0.02f, 90, 55, 0.35f, 0.12f);
    Finish(b, 0.75f);
    return b;
}

// --- Chimes and signals: tones -----------------------------------------------------------------

// Stars: twinkles on a pentatonic scale high up, over a faint shimmer.
Buffer StarsLoop() {
    Noise noise(51);
    const float loopSeconds = 4, fade = 0.3f;
    Buffer b = Silence(loopSeconds + fade);
    const int steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    for (int i = 0; i < 30; ++i) {
        const float t = noise.Uniform(0, loopSeconds + fade - 0.3f);
        const int step = steps[static_cast<int>(noise.Uniform(0, 10.99f))];
        AddBell(b, t, 1046.5f * std::pow(2.0f, step / 12.0f), noise.Uniform(0.15f, 0.3f), 0.12f);
    }
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        b[i] += 0.02f * (1 + std::sin(2 * kPi * 0.5f * t)) * (std::sin(2 * kPi * 2093 * t) + std::sin(2 * kPi * 2637 * t));
    }
    MakeLoop(b, fade);
    NormalizePeak(b, 0.5f);
    return b;
}

// A bonus lights up: a rising arpeggio of small bells.
Buffer BonusAppear() {
    Buffer b = Silence(0.9f);
    const float notes[] = {1318.5f, 1661.2f, 1975.5f, 2637.0f};
    for (int i = 0; i < 4; ++i) AddBell(b, 0.06f * i, notes[i], 1.0f - 0.12f * i, 0.25f);
    Finish(b, 0.6f);
    return b;
}

// A bonus collected: a quick upward glide into a bright major chord, with sparkles after it.
Buffer Bonus() {
    Buffer b = Silence(1.1f);
    AddGlidingMode(b, 0, 600, 1800, 0.4f, 0.1f);
    for (float f : {1046.5f, 1318.5f, 1568.0f, 2093.0f}) AddBell(b, 0.08f, f, 0.5f, 0.35f);
    const float sparkles[] = {2093.0f, 2637.0f, 3136.0f};
    for (int i = 0; i < 3; ++i) AddBell(b, 0.15f + 0.07f * i, sparkles[i], 0.3f, 0.15f);
    Finish(b, 0.65f);
    return b;
}

// The clock's last seconds: a woodblock tick.
Buffer ClockTick() {
    Noise noise(61);
    Buffer b = Silence(0.12f);
    AddMode(b, 0, 1150, 1.0f, 0.018f);
    AddMode(b, 0, 2650, 0.4f, 0.008f);
    AddMode(b, 0, 450, 0.3f, 0.012f);
    AddBurst(b, noise, 0, Biquad::HighPass(3000), 0.2f, 0.0005f);
    Finish(b, 0.6f);
    return b;
}

// Game over: the arena horn, two buzzing tones a major third apart.
Buffer Horn() {
    Buffer b = Silence(1.7f);
    for (float f : {233.0f, 291.3f}) {
        AddTone(b, 0, 1.3f, f, 0.5f, {1, 1 / 2.f, 1 / 3.f, 1 / 4.f, 1 / 5.f, 1 / 6.f, 1 / 7.f, 1 / 8.f, 1 / 9.f, 1 / 10.f, 1 / 11.f, 1 / 12.f},
                0.03f, 0.3f);
    }
    Biquad low = Biquad::LowPass(2500);
    for (float& s : b) s = low.Process(s);
    Finish(b, 0.55f);
    return b;
}

// Play begins: a pea whistle. The pea rattling in the chamber wobbles its pitch and loudness.
Buffer Whistle() {
    Noise noise(62);
    Buffer b = Silence(0.7f);
    Biquad breath = Biquad::BandPass(2900, 4);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float rattle = std::sin(2 * kPi * 28 * t);
        phase += 2 * 3.14159265358979 * (2900 + 120 * rattle) / kRate;
        const float env = Adsr(t, 0.02f, 0.05f, 0.85f, 0.5f, 0.12f);
        b[i] = env * ((0.75f + 0.25f * std::sin(2 * kPi * 28 * t + 0.5f)) * static_cast<float>(std::sin(phase)) +
                      0.15f * breath.Process(noise.White()));
    }
    Finish(b, 0.4f);
    return b;
}

Buffer Click() {
    Noise noise(63);
    Buffer b = Silence(0.06f);
    AddMode(b, 0, 1800, 1.0f, 0.006f);
    AddMode(b, 0, 3600, 0.3f, 0.003f);
    AddBurst(b, noise, 0, Biquad::LowPass(6000), 0.3f, 0.0007f);
    FadeEdges(b, 0.0005f, 0.01f);
    NormalizePeak(b, 0.5f);
    return b;
}

// The level-up banner: a short brass fanfare, three rising notes into a held chord.
Buffer Tada() {
    Buffer b = Silence(1.6f);
    auto brass = [&](float start, float seconds, float hz, float amp) {
        AddTone(b, start, seconds, hz, amp, {1, 0.7f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.08f}, 0.02f, 0.25f);
    };
    brass(0.00f, 0.12f, 392.0f, 0.5f);
    brass(0.14f, 0.12f, 523.3f, 0.5f);
    brass(0.28f, 0.12f, 659.3f, 0.5f);
    for (float f : {523.3f, 659.3f, 784.0f, 1046.5f}) brass(0.42f, 0.9f, f, 0.3f);
    Biquad low = Biquad::LowPass(3000);
    for (float& s : b) s = low.Process(s);
    Finish(b, 0.65f);
    return b;
}

Buffer Beep() {
    Buffer b = Silence(0.17f);
    AddTone(b, 0, 0.13f, 880, 1, {1, 0.15f});
    Finish(b, 0.3f);
    return b;
}

// A question: two tones going up.
Buffer Alert() {
    Buffer b = Silence(0.31f);
    AddTone(b, 0, 0.12f, 660, 1, {1, 0.15f});
    AddTone(b, 0.14f, 0.12f, 990, 1, {1, 0.15f});
    Finish(b, 0.3f);
    return b;
}

// A warning: two lower, reedier tones going down.
Buffer Warning() {
    Buffer b = Silence(0.46f);
    AddTone(b, 0, 0.18f, 523.3f, 1, {1, 0, 1 / 3.f, 0, 1 / 5.f, 0, 1 / 7.f});
    AddTone(b, 0.22f, 0.18f, 392.0f, 1, {1, 0, 1 / 3.f, 0, 1 / 5.f, 0, 1 / 7.f});
    Biquad low = Biquad::LowPass(2500);
    for (float& s : b) s = low.Process(s);
    Finish(b, 0.25f);
    return b;
}

struct Recipe {
    std::string_view path;
    Buffer (*make)();
};

constexpr Recipe kRecipes[] = {
    {kFloorBounce, FloorBounce}, {kRimHit, RimHit},       {kBoardHit, BoardHit},     {kFenceHit, FenceHit},
    {kSwish, Swish},             {kShot, Shot},           {kCrowd, Crowd},           {kCheer, Cheer},
    {kFireLoop, FireLoop},       {kFireStart, FireStart}, {kStarsLoop, StarsLoop},   {kBonusAppear, BonusAppear},
    {kBonus, Bonus},             {kClockTick, ClockTick}, {kHorn, Horn},             {kWhistle, Whistle},
    {kClick, Click},             {kTada, Tada},           {kBeep, Beep},             {kAlert, Alert},
    {kWarning, Warning},
};
static_assert(std::size(kRecipes) == kAll.size(), "every sound name has a recipe");
}  // namespace

Buffer MakeSound(std::string_view path) {
    for (const Recipe& r : kRecipes)
        if (r.path == path) return r.make();
    return {};
}

void RegisterSounds() {
    for (const Recipe& r : kRecipes) {
        const std::string path(r.path);
        Resources::Register<AudioClip>(path, [path, make = r.make] {
            return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), kRate, make());
        });
    }
}

}  // namespace hf::content::sounds
