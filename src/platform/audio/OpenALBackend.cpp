#include "platform/audio/OpenALBackend.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace hf {
namespace {
// OpenAL Soft mixes 256 sources by default; leave some for anything else sharing the context.
constexpr std::size_t kMaxSources = 192;
constexpr int kDefaultRate = 44100;
// Uploads and drops of clips are checked for clips nobody holds any more this often (in syncs).
constexpr std::uint64_t kBufferSweepInterval = 600;

// A voice that ran out on the device just before the game's clock ended it must not restart.
ALint StateOf(unsigned source) {
    // If the query fails the value stays as set here, so the voice counts as run out and is not
    // resumed.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Probing for a device on a machine without one makes OpenAL Soft and the ALSA library it loads
// print a screenful of their own errors; the game says it once, in its own words. OpenAL's log stays
// as the user set it, if they did; ALSA's printer is silenced only while the probe runs.
class QuietDeviceProbe {
public:
    QuietDeviceProbe() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // RTLD_NOLOAD finds the library only if the process already has it; otherwise the next
        // line loads it, so that the handler is in place before OpenAL's own use of it. Both ways
        // give the one shared copy, and the handle taken is given back in the destructor.
        alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!alsa_) alsa_ = dlopen("libasound.so.2", RTLD_LAZY);
        if (alsa_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Ignore);
    }
    ~QuietDeviceProbe() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own printer again
        // Comes last because setHandler_ points into this library.
        if (alsa_) dlclose(alsa_);
    }
    QuietDeviceProbe(const QuietDeviceProbe&) = delete;
    QuietDeviceProbe& operator=(const QuietDeviceProbe&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    void* alsa_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

// Reading the error also clears it, so this is called once per failure, and while the device is
// still open.
std::string AlcErrorText(ALCdevice* device) {
    const ALCenum e = alcGetError(device);
    const ALCchar* s = alcGetString(device, e);
    return s ? s : "unknown error";
}
}  // namespace

// Keeps the OpenAL types out of the header. renderSamples stays null for a real device, and Render
// checks loopback_ before using it.
struct OpenALBackend::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
};

OpenALBackend::OpenALBackend() : impl_(std::make_unique<Impl>()) {}

namespace {
// A current context on an opened device; on failure the device is closed and null comes back.
// Contexts ask for the output limiter: the game's effects stack (a basket that lights the fire
// plays two cheers, the fire start and the net on one frame) and at full effects volume their sum
// passes full scale, which a float output left unlimited hands on to be clipped. An implementation
// without the limiter ignores the attribute.
ALCcontext* MakeCurrentContext(ALCdevice* device, const ALCint* attributes, const char* what, std::string& error) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context && alcMakeContextCurrent(context)) return context;
    // The text is fetched before the clean-up below, which needs its own order: a device with a
    // context left on it cannot be closed.
    error = std::string("cannot create a ") + what + ": " + AlcErrorText(device);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
}
}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDevice(const char* deviceName, std::string& error) {
    ALCdevice* device = nullptr;
    {
        QuietDeviceProbe quiet;
        device = alcOpenDevice(deviceName);
    }
    if (!device) {
        error = deviceName ? fmt::format("cannot open the sound device \"{}\"", deviceName) : "cannot open the default sound device";
        return nullptr;
    }
    const ALCint attrs[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = MakeCurrentContext(device, attrs, "sound context", error);
    if (!context) return nullptr;
    std::unique_ptr<OpenALBackend> b(new OpenALBackend());
    b->impl_->device = device;
    b->impl_->context = context;
    ALCint rate = kDefaultRate;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    b->sampleRate_ = rate;
    return b;
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int sampleRate, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) {
        error = "cannot open an OpenAL loopback device";
        return nullptr;
    }
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                            ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    ALCcontext* context = MakeCurrentContext(device, attrs, "loopback context", error);
    if (!context) return nullptr;
    std::unique_ptr<OpenALBackend> b(new OpenALBackend());
    b->impl_->device = device;
    b->impl_->context = context;
    b->impl_->renderSamples = render;
    b->sampleRate_ = sampleRate;
    b->loopback_ = true;
    return b;
}

// Teardown runs from users to owners. Sources let go of their buffers first, since OpenAL refuses
// to delete a buffer still attached; the context goes before its device. Playing sources join the
// free list so that one call deletes them together with the idle ones.
OpenALBackend::~OpenALBackend() {
    alcMakeContextCurrent(impl_->context);
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        freeSources_.push_back(v.source);
    }
    if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    for (auto& [serial, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
}

std::vector<float> OpenALBackend::Render(int frames) {
    // Two floats a frame: 3 frames give 6 values. A real device gets silence of that length, and a
    // negative count an empty vector.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (!loopback_ || frames <= 0) return out;
    alcMakeContextCurrent(impl_->context);
    impl_->renderSamples(impl_->device, out.data(), frames);
    return out;
}

unsigned OpenALBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = buffers_.find(clip->serial()); it != buffers_.end()) return it->second.buffer;
    // 16-bit PCM: every OpenAL takes it, and it halves the upload.
    std::vector<ALshort> pcm(clip->sampleCount());
    const auto& s = clip->samples();
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<ALshort>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->frequency());
    buffers_[clip->serial()] = Buffer{clip, buffer};
    return buffer;
}

// Takes an idle source before creating one; 0 means none is to be had. The count covers idle and
// playing sources alike, so reuse does not raise it.
unsigned OpenALBackend::AcquireSource() {
    if (!freeSources_.empty()) {
        const unsigned s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    if (allocatedSources_ >= kMaxSources) return 0;
    ALuint s = 0;
    // Clears any earlier error, so that the check below speaks of this alGenSources alone.
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    ++allocatedSources_;
    return s;
}

// Stopping comes first because OpenAL does not change the buffer of a playing source. Detaching it
// lets the sweep in Sync delete the buffer later.
void OpenALBackend::ReleaseSource(unsigned source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
}

void OpenALBackend::Sync(const std::vector<AudioSource*>& sources, const AudioListener* listener) {
    alcMakeContextCurrent(impl_->context);
    const std::uint64_t stamp = ++syncCount_;

    alListenerf(AL_GAIN, std::clamp(AudioListener::volume, 0.0f, 1.0f));
    // With no listener the device keeps the last position and orientation it was given.
    if (listener && listener->gameObject()) {
        const Transform& t = listener->gameObject()->transform();
        const Vec3 p = t.position(), f = t.forward(), u = t.up();
        // The world is left-handed (x right, y up, z forward) and OpenAL right-handed: z flips.
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        const ALfloat orientation[] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }

    for (AudioSource* src : sources) {
        const float rate = src->playbackRate();
        // A source that is not spatial sits at the origin and is marked relative below, which
        // places it on the listener wherever that moves.
        const Vec3 at = src->spatial && src->gameObject() ? src->gameObject()->transform().position() : Vec3{0, 0, 0};
        for (const AudioSource::Voice& v : src->voices()) {
            auto it = voices_.find(v.id);
            if (it == voices_.end()) {
                const unsigned s = AcquireSource();
                if (!s) continue;  // all device voices busy: this one is not heard until one frees
                alSourcei(s, AL_BUFFER, static_cast<ALint>(BufferFor(v.clip)));
                alSourcei(s, AL_LOOPING, src->LoopsVoice(v) ? AL_TRUE : AL_FALSE);
                // A voice that had to wait for a source joins at its present position instead of
                // at the start of the clip.
                alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(v.position));
                it = voices_.emplace(v.id, DeviceVoice{s}).first;
            }
            DeviceVoice& dv = it->second;
            dv.seen = stamp;
            alSourcei(dv.source, AL_SOURCE_RELATIVE, src->spatial ? AL_FALSE : AL_TRUE);
            alSource3f(dv.source, AL_POSITION, at.x, at.y, -at.z);
            alSourcef(dv.source, AL_GAIN, src->GainOf(v));
            // At rate 0 the pitch is left alone. A voice first met frozen keeps its source,
            // unplayed, until the rate rises.
            if (rate > 0) {
                alSourcef(dv.source, AL_PITCH, rate);
                // Playing a source that is already playing or has stopped would start it from the
                // beginning, so the call is made only for a first start or a true resume.
                if (!dv.started || (dv.paused && StateOf(dv.source) == AL_PAUSED)) alSourcePlay(dv.source);
                dv.started = true;
                dv.paused = false;
            } else if (dv.started && !dv.paused) {
                alSourcePause(dv.source);
                dv.paused = true;
            }
        }
    }

    // Voices not met in this sync have ended or their source was not passed in; their sources go
    // back to the pool.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen != stamp) {
            ReleaseSource(it->second.source);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }

    // Runs at syncs 600, 1200 and so on, after the release above, so that voices which have just
    // gone no longer hold the buffers to be deleted.
    if (stamp % kBufferSweepInterval == 0) {
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace hf
