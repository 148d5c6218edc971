#pragma once
// An in-process engine with the audio system installed (silent unless a backend is given), and
// the measurements the sound tests make on samples.
#include "platform/audio/AudioSystem.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace hf::test {

class AudioFixture : public EngineFixture {
public:
    explicit AudioFixture(std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>())
        : audio_(std::make_unique<AudioSystem>(std::move(backend))) {
        engine().AddSystem(audio_.get());
    }
    ~AudioFixture() { engine().RemoveSystem(audio_.get()); }
    AudioSystem& audio() { return *audio_; }

private:
    std::unique_ptr<AudioSystem> audio_;
};

inline double Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// RMS of consecutive windows of `window` samples.
inline std::vector<double> Envelope(const std::vector<float>& s, std::size_t window) {
    std::vector<double> e;
    for (std::size_t i = 0; i + window <= s.size(); i += window) e.push_back(Rms(s, i, i + window));
    return e;
}

// Power spectrum of s[from, from + 2^k) (Hann window), bins of rate / 2^k Hz.
inline std::vector<double> PowerSpectrum(const std::vector<float>& s, std::size_t from, std::size_t n) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
        a[i] = from + i < s.size() ? w * s[from + i] : 0.0;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {  // iterative radix-2
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> wl = std::polar(1.0, -2 * M_PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= wl) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> p(n / 2);
    for (std::size_t i = 0; i < n / 2; ++i) p[i] = std::norm(a[i]);
    return p;
}

struct SpectrumFacts {
    double centroidHz = 0;  // where the power sits on average
    double peakHz = 0;      // the strongest bin
    double topShare = 0;    // share of the power in the strongest 1% of bins: near 1 rings, near 0 hisses
};

inline SpectrumFacts Facts(const std::vector<double>& p, int rate) {
    SpectrumFacts f;
    const double binHz = double(rate) / double(2 * p.size());
    double total = 0, weighted = 0;
    std::size_t peak = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        total += p[i];
        weighted += p[i] * double(i) * binHz;
        if (p[i] > p[peak]) peak = i;
    }
    if (total <= 0) return f;
    f.centroidHz = weighted / total;
    f.peakHz = double(peak) * binHz;
    std::vector<double> sorted(p.begin() + 1, p.end());
    const std::size_t top = std::max<std::size_t>(1, sorted.size() / 100);
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(top), sorted.end(), std::greater<>());
    double topSum = 0;
    for (std::size_t i = 0; i < top; ++i) topSum += sorted[i];
    f.topShare = topSum / total;
    return f;
}

// The facts of a whole clip (its first 2^k samples, zero-padded if shorter).
inline SpectrumFacts ClipFacts(const std::vector<float>& s, int rate, std::size_t from = 0, std::size_t n = 16384) {
    return Facts(PowerSpectrum(s, from, n), rate);
}

}  // namespace hf::test
