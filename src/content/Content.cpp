#include "content/Content.h"

#include "content/Scenes.h"
#include "content/physics/PhysicsDemo.h"
#include "content/physics/PhysicsLayers.h"
#include "content/physics/PhysicsSystem.h"
#include "content/sounds/SoundSetup.h"
#include "platform/core/Engine.h"
#include "state/PrefsCommands.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    DeclarePhysicsLayers();
    RegisterPhysicsDemoReport();
    RegisterScenes();
    RegisterPrefsCommands();
    sounds::Register();
}

void InstallSystems(Engine& engine, const Options& options) {
    InstallPhysics(engine);
    sounds::Install(engine, options);
}

void UninstallSystems(Engine& engine) {
    sounds::Uninstall(engine);
    UninstallPhysics();
}

}  // namespace hf::content
