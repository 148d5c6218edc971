#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> all;
    return all;
}
std::uint64_t nextVoiceId = 1;
// A burst of contacts can ask for many one-shots at once; past this many the oldest gives way, so
// the device never runs out of voices.
constexpr std::size_t kMaxOneShots = 16;
}  // namespace

AudioSource::AudioSource() { Registry().push_back(this); }

// A copy (Instantiate) plays nothing yet, whatever the original was doing.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatial(other.spatial) {
    Registry().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(Registry(), this);
    UnmarkSounding();
}

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

void AudioSource::ForgetSilent() {
    std::erase_if(soundingSources_, [](AudioSource* s) {
        if (!s->voices_.empty()) return false;
        s->sounding_ = false;
        return true;
    });
}

void AudioSource::MarkSounding() {
    if (sounding_) return;
    sounding_ = true;
    soundingSources_.push_back(this);
}

void AudioSource::UnmarkSounding() {
    if (!sounding_) return;
    sounding_ = false;
    std::erase(soundingSources_, this);
}

void AudioSource::Play() {
    std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
    if (!clip || clip->sampleCount() == 0) return;
    Voice v;
    v.id = nextVoiceId++;
    v.clip = clip;
    voices_.insert(voices_.begin(), std::move(v));
    MarkSounding();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!sound || sound->sampleCount() == 0) return;
    if (oneShotCount() >= kMaxOneShots) {
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
        voices_.erase(oldest);
    }
    Voice v;
    v.id = nextVoiceId++;
    v.clip = std::move(sound);
    v.volumeScale = volumeScale;
    v.oneShot = true;
    voices_.push_back(std::move(v));
    MarkSounding();
}

void AudioSource::Stop() { voices_.clear(); }

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.oneShot; });
}

float AudioSource::time() const {
    for (const Voice& v : voices_)
        if (!v.oneShot) return static_cast<float>(v.position);
    return 0;
}

std::size_t AudioSource::oneShotCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; }));
}

float AudioSource::GainOf(const Voice& voice) const {
    if (mute) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * std::clamp(voice.volumeScale, 0.0f, 1.0f);
}

void AudioSource::Advance(double seconds) {
    const double step = seconds * playbackRate();
    bool anyAtEnd = false;
    for (Voice& v : voices_) {
        if (v.fresh) {
            v.fresh = false;
            continue;
        }
        v.position += step;
        anyAtEnd |= v.position >= v.clip->length();
    }
    // Most frames every voice is still inside its clip: the wrapping and the dropping are apart.
    if (anyAtEnd) WrapOrDropEnded();
}

void AudioSource::WrapOrDropEnded() {
    bool anyEnded = false;
    for (Voice& v : voices_) {
        const double length = v.clip->length();
        if (v.position < length) continue;
        if (LoopsVoice(v))
            v.position = std::fmod(v.position, length);
        else
            anyEnded = true;
    }
    // Only ended voices are still at or past their end: the looped ones have wrapped.
    if (anyEnded) std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->length(); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A source that stops taking part (its object deactivated or destroyed) falls silent.
void AudioSource::OnDisable() { Stop(); }

}  // namespace hf
