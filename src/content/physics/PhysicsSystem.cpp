/*
 * Keeps at most one physics world alive, in a static local shared by install and uninstall.
 */
#include "content/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"

#include <memory>

namespace hf::content {
namespace {
std::unique_ptr<PhysicsWorld>& World() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
}  // namespace

void InstallPhysics(Engine& engine) {
    // Resetting first destroys the old world before the new one is constructed.
    World().reset();
    World() = std::make_unique<PhysicsWorld>(engine);
}

void UninstallPhysics() { World().reset(); }

}  // namespace hf::content
