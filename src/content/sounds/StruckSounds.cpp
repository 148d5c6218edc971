// Struck sounds, by modal synthesis: a struck object rings at its own modes, each dying away at its
// own rate, after a short burst of the impact itself.
#include "content/sounds/SoundRecipes.h"

#include <algorithm>
#include <cmath>

namespace hf::content::sounds::recipes {
using namespace synth;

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

// A button: a tiny dry tick, a high blip over a breath of noise.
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

}  // namespace hf::content::sounds::recipes
