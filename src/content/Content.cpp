#include "content/Content.h"

#include "content/Scenes.h"
#include "content/art/Art.h"
#include "content/sounds/SoundSetup.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSetup.h"
#include "state/PrefsCommands.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
    RegisterPrefsCommands();
    sounds::Register();
    RegisterArt();
    RegisterRenderFlags();
}

void InstallSystems(Engine& engine, const Options& options) {
    sounds::Install(engine, options);
    InstallRenderer(engine);
}

void UninstallSystems(Engine& engine) {
    UninstallRenderer(engine);
    sounds::Uninstall(engine);
}

}  // namespace hf::content
