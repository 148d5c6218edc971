#pragma once
// The audio subsystem of a run. After each frame it advances every source that takes part by the
// frame's real time (sound is not slowed by the time scale: a pause freezes it through pitch 0) and
// hands the result to its backend: OpenAL on a sound device, or the silent backend, which plays
// nothing but leaves the same state for the game and the tests to read.
#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

#include <memory>
#include <vector>

namespace hf {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // Headless runs never touch a sound device. Otherwise the default device (or the named one)
    // through OpenAL; when none opens, one warning and the silent backend.
    static std::unique_ptr<AudioSystem> ForRun(bool headless, const char* deviceName = nullptr);
    static std::unique_ptr<AudioSystem> Silent();

    void AfterFrame() override;
    // Advances and syncs by `seconds` of real time (AfterFrame does this with the frame's time).
    void Step(double seconds);

    AudioBackend& backend() { return *backend_; }
    bool isSilent() const { return backend_->isSilent(); }

private:
    std::unique_ptr<AudioBackend> backend_;
    bool silent_;
    std::vector<AudioSource*> live_;  // reused each frame
};

}  // namespace hf
