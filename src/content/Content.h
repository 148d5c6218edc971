#pragma once
// The one place that knows both the engine and the game: it registers every scene, layer and
// resource, and installs the platform systems a run needs.
#include "platform/app/Options.h"

namespace hf {
class Engine;
}

namespace hf::content {

// Scenes, layers and resources. Called once, before the command line is read (which checks
// --scene against the registered scenes). Calling it again does nothing.
void RegisterAll();

// Called before the window opens, for a run that will open one: the biggest picture the start
// scene shows (its arena's floor) starts painting on a worker, on the core that opening a window
// leaves idle. Nothing is painted when the start scene's arena is not known in advance.
void PrepareLaunch(const Options& options);
// Stops the painting PrepareLaunch began, for a run whose window did not open.
void CancelLaunch();

// The systems of one run (physics, audio, input, renderer), added to the engine after the window.
void InstallSystems(Engine& engine, const Options& options);
void UninstallSystems(Engine& engine);

}  // namespace hf::content
