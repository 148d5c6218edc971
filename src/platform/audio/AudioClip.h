#pragma once
// A sound: mono samples in [-1, 1] at a sample rate, made once (decoded or synthesised) and shared
// by every source that plays it. Backends upload it to the device on first use and key their copy
// by serial(), which no other clip ever gets.
//
// A clip may be made lazily: its length is known at once, its samples are made the first time they
// are asked for (from any thread, once). A run without a sound device never asks, and so never
// pays for them.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace hf {

class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    AudioClip(std::string name, int frequency, std::size_t sampleCount, Maker make);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }  // samples per second
    int channels() const { return 1; }
    std::size_t sampleCount() const { return count_; }
    float length() const { return static_cast<float>(static_cast<double>(count_) / frequency_); }
    // Exactly sampleCount() samples (a lazy clip's maker is trimmed or padded to its length).
    const std::vector<float>& samples() const;
    bool made() const;
    std::uint64_t serial() const { return serial_; }

private:
    std::string name_;
    int frequency_;
    std::size_t count_;
    mutable Maker make_;
    mutable std::vector<float> samples_;
    mutable std::once_flag once_;
    mutable bool made_ = false;
    std::uint64_t serial_;
};

}  // namespace hf
