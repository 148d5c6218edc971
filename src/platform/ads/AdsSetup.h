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

}  // namespace hf::ads
