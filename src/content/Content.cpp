#include "content/Content.h"

#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "state/PrefsCommands.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
    RegisterPrefsCommands();
}

void InstallSystems(Engine&, const Options&) {}
void UninstallSystems(Engine&) {}

}  // namespace hf::content
