#pragma once
// A sound: mono samples in [-1, 1] at a sample rate, made once (decoded or synthesised) and shared
// by every source that plays it. Backends upload it to the device on first use and key their copy
// by serial(), which no other clip ever gets.
#include <cstdint>
#include <string>
#include <vector>

namespace hf {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }  // samples per second
    int channels() const { return 1; }
    std::size_t sampleCount() const { return samples_.size(); }
    float length() const { return static_cast<float>(static_cast<double>(samples_.size()) / frequency_); }
    const std::vector<float>& samples() const { return samples_; }
    std::uint64_t serial() const { return serial_; }

private:
    std::string name_;
    int frequency_;
    std::vector<float> samples_;
    std::uint64_t serial_;
};

}  // namespace hf
