#pragma once
// The advertising SDK the game drives: integration check, initialisation with the application key,
// pause and resume, interstitials and rewarded videos (ready / load / show), internet reachability,
// and four events. Events are delivered on the main thread, from the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hf::ads {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void ValidateIntegration() = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    // Whether the device reaches the internet through the mobile network or a local one.
    virtual bool IsInternetReachable() const = 0;

    std::function<void()> onInitializationCompleted;
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void(const std::string& error)> onRewardedShowFailed;
    // The player closed a rewarded video before its end: no reward comes for it.
    std::function<void()> onRewardedClosedEarly;

    // The SDK of this run (there is always one; by default the local demonstration network).
    static AdsSdk& Current();
    static void Use(std::shared_ptr<AdsSdk> sdk);
};

// The application key the build was configured with (9 lowercase hexadecimal characters).
std::string_view ApplicationKey();

}  // namespace hf::ads
