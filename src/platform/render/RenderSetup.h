#pragma once
// Wiring of the renderer into a run: its flags (--screenshot FILE, --fullscreen), the renderer made
// when there is a window (never in a headless run), and the screenshot written when the run ends.
namespace hf {

class Engine;

void RegisterRenderFlags();  // before the command line is read
void InstallRenderer(Engine& engine);
void UninstallRenderer(Engine& engine);
bool FullscreenFlagGiven();  // --fullscreen on this run's command line

}  // namespace hf
