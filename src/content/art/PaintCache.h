#pragma once
// Painted pictures are kept on disk between runs, so that a second start-up reads them instead of
// painting them: four megabytes rather than a million texels of noise for a court floor, and a
// file read rather than a canvas for each crowd, window and ball. A kept picture is used only by
// the very build that painted it: any other build paints afresh and replaces it.
#include "platform/render/Texture.h"

#include <filesystem>
#include <string>

namespace hf::content::art {

// Where kept pictures live; an empty folder turns keeping off. `build` names the build whose
// pictures count (empty: this executable, by its size and time of writing).
void SetPaintCacheFolder(std::filesystem::path folder, std::string build = {});
const std::filesystem::path& PaintCacheFolder();
// The folder for a run: "cache" in the data folder when one is given, else the user's cache folder
// ($XDG_CACHE_HOME/hoopfire or ~/.cache/hoopfire); empty when there is neither.
std::filesystem::path PaintCacheFolderFor(const std::string& dataDir);

// Fills `out` (its width and height already set) with the kept picture called `name`; false when
// there is none from this build, or it is damaged or of another size.
bool LoadPainted(const std::string& name, Texture& out);
// Whether a picture called `name` is kept from this build (its header only is read).
bool KeepsPainted(const std::string& name);
// Keeps `t`'s pixels under `name`; a failure only means the next run paints again.
void StorePainted(const std::string& name, const Texture& t);

}  // namespace hf::content::art
