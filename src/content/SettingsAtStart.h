#pragma once
// The player's stored settings at the edges of a run: read before the window opens (its size,
// place and full screen), applied as the systems are installed (the language, the adverts), and
// the window's placement remembered when the run ends. A flag on the command line (--lang, --ads,
// --fullscreen) wins over the stored setting for its run and leaves it as it is.
namespace hf {
struct Options;
}

namespace hf::content {

void ReadSettingsForWindow();
void ApplySettingsAtStart(const Options& options);  // after the advert network is installed
void RememberWindow();

}  // namespace hf::content
