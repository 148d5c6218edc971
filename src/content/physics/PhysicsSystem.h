#pragma once
// The physics world of a run, owned here so that content::InstallSystems can add and remove it.
namespace hf {
class Engine;
}

namespace hf::content {

void InstallPhysics(Engine& engine);
void UninstallPhysics();

}  // namespace hf::content
