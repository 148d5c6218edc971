#include "content/sounds/SoundSetup.h"

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundExport.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "services/SoundManager.h"

#include <pthread.h>
#include <sched.h>

#include <memory>
#include <thread>
#include <vector>

namespace hf::content::sounds {
namespace {
std::unique_ptr<AudioSystem>& Installed() {
    static std::unique_ptr<AudioSystem> audio;
    return audio;
}

// With a device, every clip is synthesised on a thread of its own at start-up, so that no sound
// waits to be made the first time it is heard. The thread runs only on time the other threads
// leave: the first frame, and the pictures painted for it, come first.
std::thread& Warmer() {
    static std::thread warmer;
    return warmer;
}

void WarmUp() {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (std::string_view path : kAll) clips.push_back(Resources::Load<AudioClip>(path));
    Warmer() = std::thread([clips = std::move(clips)] {
        sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        for (const auto& clip : clips)
            if (clip) clip->samples();
    });
}
}  // namespace

void Register() {
    RegisterSounds();
    RegisterSoundManagerTemplate();
    RegisterSoundExport();
}

namespace {
// Every button that is pressed clicks, at the effect volume, through the run's sound service.
void PlayClick(Button&) {
    static const std::shared_ptr<AudioClip> click = Resources::Load<AudioClip>(kClick);
    if (GameObject* o = GameObject::Find("SoundManager"))
        if (auto* sm = o->GetComponent<SoundManager>()) sm->PlayOneShot(click, 1);
}
}  // namespace

void Install(Engine& engine, const Options& options) {
    Uninstall(engine);
    Installed() = AudioSystem::ForRun(options.headless);
    engine.AddSystem(Installed().get());
    Button::SetClickSound(&PlayClick);
    if (!options.headless) WarmUp();
}

void Uninstall(Engine& engine) {
    if (Warmer().joinable()) Warmer().join();
    Button::SetClickSound({});
    if (!Installed()) return;
    engine.RemoveSystem(Installed().get());
    Installed().reset();
}

AudioSystem* InstalledAudio() { return Installed().get(); }

}  // namespace hf::content::sounds
