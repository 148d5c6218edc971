// Chimes, fanfares and signals, by tones: harmonics, bells and their envelopes.
#include "content/sounds/SoundRecipes.h"

#include <algorithm>
#include <cmath>

namespace hf::content::sounds::recipes {
using namespace synth;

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

// Game over: the arena horn, two buzzing tones a major third apart.
Buffer Horn() {
    Buffer b = Silence(1.7f);
    for (float f : {233.0f, 291.3f}) {
        AddTone(b, 0, 1.3f, f, 0.5f,
                {1, 1 / 2.f, 1 / 3.f, 1 / 4.f, 1 / 5.f, 1 / 6.f, 1 / 7.f, 1 / 8.f, 1 / 9.f, 1 / 10.f, 1 / 11.f, 1 / 12.f}, 0.03f, 0.3f);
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

// Information: one clear tone.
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

}  // namespace hf::content::sounds::recipes
