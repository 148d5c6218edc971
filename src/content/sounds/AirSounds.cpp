// Air, crowds and fire, by filtered noise: bands of noise shaped by envelopes and slow wobbles.
#include "content/sounds/SoundRecipes.h"

#include <algorithm>
#include <cmath>

namespace hf::content::sounds::recipes {
using namespace synth;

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
        for (std::size_t k = 0; k < bands.size(); ++k) b[i] += 0.5f * env * (0.7f + 0.3f * swells[k][i]) * bands[k].Process(noise.White());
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

}  // namespace hf::content::sounds::recipes
