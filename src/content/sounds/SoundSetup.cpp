#include "content/sounds/SoundSetup.h"

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundExport.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

#include <memory>

namespace hf::content::sounds {
namespace {
std::unique_ptr<AudioSystem>& Installed() {
    static std::unique_ptr<AudioSystem> audio;
    return audio;
}
}  // namespace

void Register() {
    RegisterSounds();
    RegisterSoundManagerTemplate();
    RegisterSoundExport();
}

void Install(Engine& engine, const Options& options) {
    Uninstall(engine);
    Installed() = AudioSystem::ForRun(options.headless);
    engine.AddSystem(Installed().get());
}

void Uninstall(Engine& engine) {
    if (!Installed()) return;
    engine.RemoveSystem(Installed().get());
    Installed().reset();
}

AudioSystem* InstalledAudio() { return Installed().get(); }

}  // namespace hf::content::sounds
