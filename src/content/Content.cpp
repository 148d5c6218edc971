#include "content/Content.h"

#include "content/Scenes.h"
#include "content/sounds/SoundSetup.h"
#include "platform/core/Engine.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
    sounds::Register();
}

void InstallSystems(Engine& engine, const Options& options) { sounds::Install(engine, options); }
void UninstallSystems(Engine& engine) { sounds::Uninstall(engine); }

}  // namespace hf::content
