#pragma once
// The game's one advert service, on its own object that survives scene loads, reached through
// `AdManager::Instance()`. Interstitials are paced on the game clock: at most one every 30 s, and
// otherwise a load is asked for at most every 20 s. A rewarded video calls back with true once its
// reward is granted, and with false when it fails to show or the player closes it before its end
// (so that the caller can say why nothing was granted); the caller never waits for either. Once a
// video has ended, the next one is asked for, so that a second request finds one ready.
#include "platform/core/Behaviour.h"

#include <functional>

namespace hf {

class AdManager : public BehaviourOf<AdManager> {
public:
    float lastIntAdTime = 0;
    float lastIntLoadAdTime = 0;
    float lastShowVideoAdsTime = 0;
    float adsDifferenceTime = 30;

    static AdManager* Instance();
    static bool IsInternetConnection();

    void ShowInterstitialAd();
    void ShowRewardedAd(std::function<void(bool)> success);
    bool hasPendingReward() const { return static_cast<bool>(_success); }

    void SdkInitializationCompletedEvent();
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdClosedEarlyEvent();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void FinishRewarded(bool completed);
    std::function<void(bool)> _success;
};

}  // namespace hf
