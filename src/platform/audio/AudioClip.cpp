/*
 * Builds clips from ready samples or from a maker that runs on the first call to samples().
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>

namespace hf {
namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

// A frequency below 1 becomes 1, so length() never divides by zero.
AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      count_(samples.size()),
      samples_(std::move(samples)),
      made_(true),
      serial_(nextSerial++) {}

AudioClip::AudioClip(std::string name, int frequency, std::size_t sampleCount, Maker make)
    : name_(std::move(name)), frequency_(std::max(frequency, 1)), count_(sampleCount), make_(std::move(make)), serial_(nextSerial++) {}

const std::vector<float>& AudioClip::samples() const {
    if (make_) {
        std::call_once(once_, [this] {
            samples_ = make_();
            samples_.resize(count_, 0.0f);
            // Dropping the maker frees whatever it captured and lets later calls go straight to
            // the stored samples.
            make_ = nullptr;
            made_ = true;
        });
    }
    return samples_;
}

bool AudioClip::made() const { return made_; }

}  // namespace hf
