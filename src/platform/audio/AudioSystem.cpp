#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <cstdlib>

namespace hf {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), silent_(backend_->isSilent()) {}
AudioSystem::~AudioSystem() = default;

std::unique_ptr<AudioSystem> AudioSystem::Silent() { return std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()); }

std::unique_ptr<AudioSystem> AudioSystem::ForRun(bool headless, const char* deviceName) {
    if (headless) {
        // Nothing here opens a device, but a library that probes one on its own must find none.
        setenv("ALSOFT_DRIVERS", "null", 0);
        return Silent();
    }
    std::string error;
    if (auto device = OpenALBackend::OpenDevice(deviceName, error)) return std::make_unique<AudioSystem>(std::move(device));
    Log::Warning("no sound device ({}): the game runs on without sound", error);
    return Silent();
}

void AudioSystem::AfterFrame() { Step(Time::unscaledDeltaTime()); }

void AudioSystem::Step(double seconds) {
    if (silent_) {
        // Nothing to mirror: only the sources' own state moves, and only sounding ones have any.
        bool anySilent = false;
        for (AudioSource* s : AudioSource::Sounding()) {
            if (s->isLive() && !s->isDestroyed()) s->Advance(seconds);
            anySilent = anySilent || s->voices().empty();
        }
        if (anySilent) AudioSource::ForgetSilent();
        return;
    }
    live_.clear();
    for (AudioSource* s : AudioSource::All()) {
        if (!s->isLive() || s->isDestroyed()) continue;
        s->Advance(seconds);
        live_.push_back(s);
    }
    backend_->Sync(live_, AudioListener::Current());
}

}  // namespace hf
