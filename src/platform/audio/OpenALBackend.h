#pragma once
// Sound output through OpenAL Soft. Each voice of a source (its clip, each one-shot) gets a device
// source from a pool while it sounds; clips are uploaded once, on first use. A frozen voice (pitch 0)
// is paused on the device, since OpenAL holds the last sample at pitch 0 rather than going quiet.
//
// A loopback device renders only when asked, as fast as the machine goes: tests and measurements use
// it to hear exactly what the game plays.
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hf {

class AudioClip;

class OpenALBackend final : public AudioBackend {
public:
    // The default output (deviceName null) or the named one; null, with `error` set, when none opens.
    static std::unique_ptr<OpenALBackend> OpenDevice(const char* deviceName, std::string& error);
    static std::unique_ptr<OpenALBackend> OpenLoopback(int sampleRate, std::string& error);
    ~OpenALBackend() override;

    std::string_view name() const override { return "openal"; }
    void Sync(const std::vector<AudioSource*>& sources, const AudioListener* listener) override;

    // Loopback only: renders the next `frames` stereo frames (left, right, left, ...).
    std::vector<float> Render(int frames);
    int sampleRate() const { return sampleRate_; }
    std::size_t activeVoices() const { return voices_.size(); }

private:
    struct Impl;
    OpenALBackend();
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    unsigned AcquireSource();
    void ReleaseSource(unsigned source);

    struct DeviceVoice {
        unsigned source = 0;
        bool started = false;
        bool paused = false;
        std::uint64_t seen = 0;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned buffer = 0;
    };
    std::unique_ptr<Impl> impl_;
    int sampleRate_ = 0;
    bool loopback_ = false;
    std::uint64_t syncCount_ = 0;
    std::unordered_map<std::uint64_t, DeviceVoice> voices_;  // by voice id
    std::unordered_map<std::uint64_t, Buffer> buffers_;      // by clip serial
    std::vector<unsigned> freeSources_;
    std::size_t allocatedSources_ = 0;
};

}  // namespace hf
