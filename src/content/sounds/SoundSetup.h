#pragma once
// Sound's part in the program's set-up: the clips, the sound service's template and the
// --export-sounds command (Register), and the audio system of a run (Install / Uninstall).
#include "platform/app/Options.h"

namespace hf {
class AudioSystem;
class Engine;
}  // namespace hf

namespace hf::content::sounds {

void Register();
void Install(Engine& engine, const Options& options);
void Uninstall(Engine& engine);
// The audio system of the current run, or null outside a run.
AudioSystem* InstalledAudio();

}  // namespace hf::content::sounds
