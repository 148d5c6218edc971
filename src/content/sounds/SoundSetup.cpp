#include "content/sounds/SoundSetup.h"

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundExport.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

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

// With a device, every clip is synthesised on a thread of its own once the first frame is on the
// screen, so that no sound waits to be made the first time it is heard, and nothing the first
// frame does not show is made before it. The thread runs only on time the other threads leave.
// Without a device nothing is synthesised: a silent clip needs only its length, known up front.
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

// Starts the warming after the run's first frame has been presented.
class WarmAfterFirstFrame final : public EngineSystem {
public:
    void AfterFrame() override {
        if (started_) return;
        started_ = true;
        WarmUp();
    }

private:
    bool started_ = false;
};

std::unique_ptr<WarmAfterFirstFrame>& InstalledWarmer() {
    static std::unique_ptr<WarmAfterFirstFrame> warmer;
    return warmer;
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
    if (!options.headless && !Installed()->isSilent()) {
        InstalledWarmer() = std::make_unique<WarmAfterFirstFrame>();
        engine.AddSystem(InstalledWarmer().get());
    }
}

void Uninstall(Engine& engine) {
    if (InstalledWarmer()) engine.RemoveSystem(InstalledWarmer().get());
    InstalledWarmer().reset();
    if (Warmer().joinable()) Warmer().join();
    Button::SetClickSound({});
    if (!Installed()) return;
    engine.RemoveSystem(Installed().get());
    Installed().reset();
}

AudioSystem* InstalledAudio() { return Installed().get(); }

}  // namespace hf::content::sounds
