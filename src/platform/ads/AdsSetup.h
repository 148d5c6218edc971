#pragma once
// The command line of the advert network (--ads fill|nofill|fail|off) and its place in the frame
// loop: the local demonstration network is the SDK of every run.
namespace hf {
class Engine;
}

namespace hf::ads {

void RegisterAdsFlags();
void InstallAds(Engine& engine);
void UninstallAds(Engine& engine);
// The player's setting: off behaves as --ads off, on as the default fill. A run given --ads keeps
// its flag at start (the caller checks AdsFlagGiven); a change on the settings page applies at once.
void ApplyAdvertsSetting(bool on);
bool AdsFlagGiven();

}  // namespace hf::ads
