#include "content/Content.h"

#include "content/Scenes.h"
#include "content/art/Art.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSetup.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
    RegisterArt();
    RegisterRenderFlags();
}

void InstallSystems(Engine& engine, const Options&) { InstallRenderer(engine); }
void UninstallSystems(Engine& engine) { UninstallRenderer(engine); }

}  // namespace hf::content
