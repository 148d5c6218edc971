/*
 * Tracks every listener in creation order, so that Current() can pick the earliest one taking
 * part.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace hf {
namespace {
std::vector<AudioListener*>& Registry() {
    static std::vector<AudioListener*> all;
    return all;
}
}  // namespace

AudioListener::AudioListener() { Registry().push_back(this); }
// A copy is a new object with its own address, so it must register itself too.
AudioListener::AudioListener(const AudioListener& other) : ComponentOf<AudioListener>(other) { Registry().push_back(this); }
AudioListener::~AudioListener() { std::erase(Registry(), this); }

AudioListener* AudioListener::Current() {
    for (AudioListener* l : Registry())
        if (l->isLive() && !l->isDestroyed()) return l;
    return nullptr;
}

}  // namespace hf
