#pragma once
// The game's sound service, on the object named "SoundManager", alive for the whole run. Short
// effects play as one-shots on the object's own audio source (the main source) at the effect volume
// the player chose; five dedicated sources carry the crowd ambiance, the fire loop, the stars loop and
// the two basket sounds, each at its own level times that same effect volume. A paused match freezes the main source, the fire loop and the
// ambiance with Pitch(0).
//
// The menu and the test loader make it from its template when no "SoundManager" exists; it never
// removes a copy of itself.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

#include <memory>
#include <string>

namespace hf {

class SoundManager : public BehaviourOf<SoundManager> {
public:
    float soundsVolume = 1;    // effect volume, 0 to 1; scenes copy the stored "SoundEffect" into it
    float pitch = 1;           // kept for the scenes; no operation reads it
    float ambianceVolume = 1;  // the crowd loop's own level on top of the effect volume, 0 to 1

    Ref<AudioSource> fireSound;              // loop while the ball is on fire
    Ref<AudioSource> ambiance;               // crowd loop
    Ref<AudioSource> stars;                  // stars loop
    Ref<AudioSource> basketSound;            // basket effect
    Ref<AudioSource> basketChainSound;       // the net
    std::shared_ptr<AudioClip> delayedClip;  // what DelayedPlay plays

    // The last music request (nothing plays music; the requests are kept for whoever wants them).
    float musicVolume = 0;
    bool musicRequested = false;

    void Awake() override;

    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volume);
    void PlayOneShot(std::shared_ptr<AudioClip> sound);
    void PlaySound(std::shared_ptr<AudioClip> sound);
    void PlaySound(const std::string& sound, float volume);
    void StopSound();
    void PlayAmbiance(float volume);
    void StopAmbiance();
    // Both levels at once, heard at once: the playing ambiance and fire loop follow.
    void SetVolumes(float effects, float ambianceLevel);
    void PlayMusic(float volume);
    void StopMusic();
    void PlayStarsSound();
    void StopStarsSound();
    void PlayFireSound();
    void StopFireSound();
    void StopAll();
    void PlayBasketCount(std::shared_ptr<AudioClip> sound, bool isPerfectShot);
    void PlayOneShotDelayed(std::shared_ptr<AudioClip> sound, float delay);
    void DelayedPlay();
    void Pitch(float newPitch);
    void SetPitch(const std::string& sound, float newPitch);

    // The source on the manager's own object.
    AudioSource* mainSource() const;

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& visit) override;

private:
    AudioSource* ChildSource(const std::string& name) const;
    mutable Ref<AudioSource> main_;
    float ambianceRequest_ = 0;  // the level the match asked the ambiance for
};

}  // namespace hf
