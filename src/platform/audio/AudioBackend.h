#pragma once
// What the audio system hands the sound output every frame: the sources that take part, with the
// state they have just been advanced to. A backend only mirrors that state onto a device; the silent
// one mirrors it nowhere.
#include <string_view>
#include <vector>

namespace hf {

class AudioListener;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    virtual bool isSilent() const { return false; }
    virtual void Sync(const std::vector<AudioSource*>& sources, const AudioListener* listener) = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "silent"; }
    bool isSilent() const override { return true; }
    void Sync(const std::vector<AudioSource*>&, const AudioListener*) override {}
};

}  // namespace hf
