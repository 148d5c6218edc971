#include "content/Content.h"

#include "content/Scenes.h"
#include "content/physics/PhysicsDemo.h"
#include "content/physics/PhysicsLayers.h"
#include "content/physics/PhysicsSystem.h"
#include "platform/core/Engine.h"

namespace hf::content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    DeclarePhysicsLayers();
    RegisterPhysicsDemoReport();
    RegisterScenes();
}

void InstallSystems(Engine& engine, const Options&) { InstallPhysics(engine); }
void UninstallSystems(Engine&) { UninstallPhysics(); }

}  // namespace hf::content
