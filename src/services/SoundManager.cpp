/*
 * Plays the game's sounds by writing a volume to an audio source and then starting it. That volume
 * is worked out from soundsVolume at the moment of the call, so a later change reaches a running
 * sound only where SetVolumes writes it again. Clips handed in by callers go to the main source or
 * the basket source, while named sounds are looked up among the child objects. A play request
 * whose source is missing does nothing. Operations lists the methods that can be reached by name,
 * among them the one the delayed one-shot relies on.
 */
#include "services/SoundManager.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace hf {
namespace {
// The levels of the fire loop and the two basket sounds against the other effects. Like every effect
// they are scaled by the effect volume: the menu's SOUND switch stores 0, and off must mean silence,
// not a full-volume cheer and swish on every basket and the fire crackling on.
constexpr float kFireLoopVolume = 0.25f;
constexpr float kPerfectBasketVolume = 1.0f, kBasketVolume = 0.3f;
constexpr float kPerfectNetVolume = 0.7f, kNetVolume = 1.0f;

// A loop is started only when it is not already playing, so that repeated requests never restart it.
void PlayIfStopped(AudioSource& source) {
    if (!source.isPlaying()) source.Play();
}
}  // namespace

void SoundManager::Awake() {
    gameObject()->DontDestroyOnLoad();
    main_ = gameObject()->GetComponent<AudioSource>();
}

// Looks the source up again while the cached Ref is empty, so it also works before Awake has run;
// main_ is mutable for that reason. Null when the object or its source is missing.
AudioSource* SoundManager::mainSource() const {
    if (!main_) main_ = gameObject() ? gameObject()->GetComponent<AudioSource>() : nullptr;
    return main_.Get();
}

// Searched afresh on each call, with nothing cached. Null both when no child has the name and when
// the child has no audio source.
AudioSource* SoundManager::ChildSource(const std::string& name) const {
    GameObject* child = gameObject() ? gameObject()->FindChild(name) : nullptr;
    return child ? child->GetComponent<AudioSource>() : nullptr;
}

void SoundManager::PlayOneShot(std::shared_ptr<AudioClip> sound, float volume) {
    if (AudioSource* s = mainSource()) s->PlayOneShot(std::move(sound), soundsVolume * volume);
}

void SoundManager::PlayOneShot(std::shared_ptr<AudioClip> sound) {
    if (AudioSource* s = mainSource()) s->PlayOneShot(std::move(sound), soundsVolume);
}

void SoundManager::PlaySound(std::shared_ptr<AudioClip> sound) {
    AudioSource* s = mainSource();
    if (!s) return;
    s->volume = soundsVolume;
    s->clip = std::move(sound);
    s->Play();
}

// Here the string names a child object, not a clip: the child's source plays whatever clip it
// already holds.
void SoundManager::PlaySound(const std::string& sound, float volume) {
    AudioSource* s = ChildSource(sound);
    if (!s) return;
    s->volume = soundsVolume * volume;
    s->Play();
}

void SoundManager::StopSound() {
    if (AudioSource* s = mainSource()) s->Stop();
}

void SoundManager::PlayAmbiance(float volume) {
    if (!ambiance) return;
    // Kept so that SetVolumes can work out the same product later. With effects 0.5, ambiance
    // level 0.8 and a request of 0.5 the source gets 0.2. A repeated call changes the level
    // without restarting the loop.
    ambianceRequest_ = volume;
    ambiance->volume = soundsVolume * ambianceVolume * volume;
    PlayIfStopped(*ambiance);
}

// The stars loop and the two basket sources are not rewritten here; they take the new effect
// volume the next time they are played. Until PlayAmbiance has been called the stored request is
// 0, which keeps the ambiance volume at 0.
void SoundManager::SetVolumes(float effects, float ambianceLevel) {
    soundsVolume = effects;
    ambianceVolume = ambianceLevel;
    if (ambiance) ambiance->volume = soundsVolume * ambianceVolume * ambianceRequest_;
    if (fireSound) fireSound->volume = soundsVolume * kFireLoopVolume;
}

void SoundManager::StopAmbiance() {
    if (ambiance) ambiance->Stop();
}

void SoundManager::PlayMusic(float volume) {
    musicVolume = volume;
    musicRequested = true;
}

void SoundManager::StopMusic() { musicRequested = false; }

void SoundManager::PlayStarsSound() {
    if (!stars) return;
    stars->volume = soundsVolume;
    PlayIfStopped(*stars);
}

void SoundManager::StopStarsSound() {
    if (stars) stars->Stop();
}

void SoundManager::PlayFireSound() {
    if (!fireSound) return;
    fireSound->volume = soundsVolume * kFireLoopVolume;
    PlayIfStopped(*fireSound);
}

void SoundManager::StopFireSound() {
    if (fireSound) fireSound->Stop();
}

void SoundManager::StopAll() {
    // Sources under inactive objects are left as they are.
    for (AudioSource* s : gameObject()->GetComponentsInChildren<AudioSource>(false)) s->Stop();
}

// A perfect shot raises the basket clip and lowers the net. At effect volume 0.5 the net source
// gets 0.35 for a perfect shot and 0.5 for an ordinary one. The net replays the clip its source
// already holds.
void SoundManager::PlayBasketCount(std::shared_ptr<AudioClip> sound, bool isPerfectShot) {
    if (basketSound) {
        basketSound->volume = soundsVolume;
        basketSound->PlayOneShot(std::move(sound), isPerfectShot ? kPerfectBasketVolume : kBasketVolume);
    }
    if (basketChainSound) {
        basketChainSound->volume = soundsVolume * (isPerfectShot ? kPerfectNetVolume : kNetVolume);
        basketChainSound->Play();
    }
}

void SoundManager::PlayOneShotDelayed(std::shared_ptr<AudioClip> sound, float delay) {
    // One clip is kept: a second request before the first call fires makes both play the second clip.
    delayedClip = std::move(sound);
    // Scheduled by name, so this string and the entry in Operations must be renamed together.
    Invoke("DelayedPlay", delay);
}

// Passes a copy of the pointer, so the clip stays stored for a second pending call. The effect
// volume is the one in force when the delay ends, not when it was requested.
void SoundManager::DelayedPlay() { PlayOneShot(delayedClip); }

// Reaches three sources only: the stars loop, the basket sources and the named children keep their
// own pitch. After Pitch(0) the caller has to set the pitch back itself.
void SoundManager::Pitch(float newPitch) {
    if (AudioSource* s = mainSource()) s->pitch = newPitch;
    if (fireSound) fireSound->pitch = newPitch;
    if (ambiance) ambiance->pitch = newPitch;
}

void SoundManager::SetPitch(const std::string& sound, float newPitch) {
    // Negative values are raised to 0 here; Pitch passes its value on unchanged.
    if (AudioSource* s = ChildSource(sound)) s->pitch = std::max(newPitch, 0.0f);
}

const OperationTable& SoundManager::Operations() const {
    // Built on the first call and shared by all instances. The overloaded PlayOneShot and
    // PlaySound are not in it; a bare member pointer to either would be ambiguous.
    static const OperationTable table = OperationTable()
                                            .Add("DelayedPlay", &SoundManager::DelayedPlay)
                                            .Add("StopSound", &SoundManager::StopSound)
                                            .Add("PlayAmbiance", &SoundManager::PlayAmbiance)
                                            .Add("StopAmbiance", &SoundManager::StopAmbiance)
                                            .Add("PlayMusic", &SoundManager::PlayMusic)
                                            .Add("StopMusic", &SoundManager::StopMusic)
                                            .Add("PlayStarsSound", &SoundManager::PlayStarsSound)
                                            .Add("StopStarsSound", &SoundManager::StopStarsSound)
                                            .Add("PlayFireSound", &SoundManager::PlayFireSound)
                                            .Add("StopFireSound", &SoundManager::StopFireSound)
                                            .Add("StopAll", &SoundManager::StopAll)
                                            .Add("Pitch", &SoundManager::Pitch);
    return table;
}

// Covers each Ref member, the private main_ included; a new Ref field belongs here too.
// delayedClip is a shared_ptr and is not visited.
void SoundManager::VisitRefs(RefVisitor& visit) {
    visit(fireSound);
    visit(ambiance);
    visit(stars);
    visit(basketSound);
    visit(basketChainSound);
    visit(main_);
}

}  // namespace hf
