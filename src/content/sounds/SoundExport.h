#pragma once
// hoopfire --export-sounds DIR: every clip of the game as DIR/<name>.wav, then exit 0; a DIR that
// cannot be made or written: one line on stderr and exit 2.
#include <string>

namespace hf::content::sounds {

void RegisterSoundExport();
// Writes every clip into `dir` (made if missing). "" when all went well, else the reason.
std::string ExportSounds(const std::string& dir);

}  // namespace hf::content::sounds
