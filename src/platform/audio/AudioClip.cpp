#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>

namespace hf {
namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(std::max(frequency, 1)), samples_(std::move(samples)), serial_(nextSerial++) {}

}  // namespace hf
