#pragma once
// A source on a game object: one clip started by Play (looping or not) plus any number of one-shots
// layered over it. The source keeps the whole playing state itself (what sounds, how far each voice
// has got, at which volume and pitch), and the audio system advances it every frame on real time, so
// the game, the tests and a silent run all read the same state whatever the backend.
//
// Volume is 0 to 1 (values outside are heard clamped); a one-shot's gain is the source's volume times
// the one-shot's own volume. Pitch scales the playing speed of every voice of the source: 0 freezes
// them where they are (they still count as playing) and 1 resumes. A pitch below 0 is heard as 0:
// nothing in the game plays backwards.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays `clip` each time the source starts taking part
    bool spatial = false;      // placed at the object's position; otherwise heard at the listener

    // Starts `clip` from its beginning (a clip already playing restarts); no clip, no sound.
    void Play();
    // Plays `sound` once over whatever the source is playing; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();

    // The clip started by Play is playing (frozen by pitch 0 counts as playing). One-shots do not count.
    bool isPlaying() const;
    // How far the clip started by Play has got, in seconds of the clip.
    float time() const;
    std::size_t oneShotCount() const;

    // One sounding voice: the clip started by Play, or a one-shot.
    struct Voice {
        std::uint64_t id = 0;  // unique for the run: backends key their device voices by it
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double position = 0;  // seconds into the clip
        bool oneShot = false;
        bool fresh = true;  // started during this frame: not advanced until the next
    };
    const std::vector<Voice>& voices() const { return voices_; }

    // The gain a voice is heard at, 0 to 1, and the rate the source plays at (0 frozen).
    float GainOf(const Voice& voice) const;
    float playbackRate() const { return pitch > 0 ? pitch : 0; }
    bool LoopsVoice(const Voice& voice) const { return !voice.oneShot && loop; }

    // Moves every voice on by `seconds` of real time at the source's pitch and drops those that have
    // ended. Called by the audio system once a frame.
    void Advance(double seconds);

    // Every source that exists (templates included; they never play).
    static const std::vector<AudioSource*>& All();
    // The sources that have had a voice since the last ForgetSilent: most sources are quiet most of
    // the time, and a run without a device has only these to advance.
    static const std::vector<AudioSource*>& Sounding() { return soundingSources_; }
    static void ForgetSilent();

    void OnEnable() override;
    void OnDisable() override;

private:
    void WrapOrDropEnded();
    void MarkSounding();
    void UnmarkSounding();

    // Walked every frame: a plain static, ready before any source exists, needs no guard.
    static inline std::vector<AudioSource*> soundingSources_;
    std::vector<Voice> voices_;
    bool sounding_ = false;  // in Sounding()
};

}  // namespace hf
