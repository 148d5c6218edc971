/*
 * Shows adverts through the platform SDK for one shared instance. Awake claims the instance,
 * OnEnable hooks the SDK's events to it, and Start initialises the SDK, whose completion event
 * asks for the first interstitial and rewarded video. The handlers must be set before Init, since
 * those first loads hang on that event. A rewarded request parks its callback in _success until an
 * SDK event passes the outcome to FinishRewarded.
 */
#include "services/AdManager.h"

#include "menus/AlertBox.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hf {
namespace {
constexpr float kLoadSpacing = 20;  // seconds between two load requests of the same kind

Ref<AdManager>& InstanceRef() {
    static Ref<AdManager> instance;
    return instance;
}
}  // namespace

AdManager* AdManager::Instance() { return InstanceRef().Get(); }

bool AdManager::IsInternetConnection() { return ads::AdsSdk::Current().IsInternetReachable(); }

void AdManager::Awake() {
    // A second copy removes itself and leaves the Ref alone; the instance checks in OnEnable,
    // OnDisable and Start then keep it from touching the first copy's SDK handlers.
    if (InstanceRef() && InstanceRef().Get() != this) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    InstanceRef() = this;
    gameObject()->DontDestroyOnLoad();
}

void AdManager::OnDestroy() {
    // A duplicate going away must not clear the Ref. OnDisable compares against the same Ref, so
    // it has to run before this, or handlers holding this pointer would stay in the SDK.
    if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

void AdManager::OnEnable() {
    if (InstanceRef().Get() != this) return;
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    sdk.onInitializationCompleted = [this] { SdkInitializationCompletedEvent(); };
    sdk.onRewarded = [this](const std::string& p) { RewardedVideoAdRewardedEvent(p); };
    sdk.onRewardedShowFailed = [this](const std::string& e) { RewardedVideoAdShowFailedEvent(e); };
    sdk.onRewardedClosedEarly = [this] { RewardedVideoAdClosedEarlyEvent(); };
}

void AdManager::OnDisable() {
    if (InstanceRef().Get() != this) return;
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    sdk.onInitializationCompleted = nullptr;
    sdk.onRewarded = nullptr;
    sdk.onRewardedShowFailed = nullptr;
    sdk.onRewardedClosedEarly = nullptr;
}

void AdManager::Start() {
    if (InstanceRef().Get() != this) return;
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    sdk.ValidateIntegration();
    sdk.Init(ads::ApplicationKey());
}

void AdManager::OnApplicationPause(bool paused) { ads::AdsSdk::Current().OnApplicationPause(paused); }

void AdManager::ShowInterstitialAd() {
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    const float now = Time::time();
    // The field holds the next allowed time, not the last one: an advert shown at 100 s sets it to
    // 130, and calls before 130 return here.
    if (lastIntAdTime > now) return;
    if (sdk.IsInterstitialReady()) {
        lastIntAdTime = now + adsDifferenceTime;
        sdk.ShowInterstitial();
        return;
    }
    if (lastIntLoadAdTime > now) return;
    lastIntLoadAdTime = now + kLoadSpacing;
    sdk.LoadInterstitial();
}

void AdManager::ShowRewardedAd(std::function<void(bool)> success) {
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    if (!IsInternetConnection()) {
        AlertBox::Show("Error", "You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.");
        sdk.LoadRewardedVideo();
        return;
    }
    if (sdk.IsRewardedVideoAvailable()) {
        // Stored before the show call, so that an event raised during it finds the callback. The
        // two alert paths drop theirs uncalled.
        _success = std::move(success);
        sdk.ShowRewardedVideo();
        return;
    }
    AlertBox::Show("Video Error", "No Video Available");
    const float now = Time::time();
    if (lastShowVideoAdsTime > now) return;
    lastShowVideoAdsTime = now + kLoadSpacing;
    sdk.LoadRewardedVideo();
}

void AdManager::SdkInitializationCompletedEvent() {
    Log::Debug("advert SDK: initialisation completed");
    ads::AdsSdk& sdk = ads::AdsSdk::Current();
    sdk.LoadInterstitial();
    sdk.LoadRewardedVideo();
}

void AdManager::RewardedVideoAdRewardedEvent(const std::string&) { FinishRewarded(true); }
void AdManager::RewardedVideoAdShowFailedEvent(const std::string&) { FinishRewarded(false); }
void AdManager::RewardedVideoAdClosedEarlyEvent() { FinishRewarded(false); }

// The callback is taken out before it runs: a callback that asks for another video starts afresh.
// The next video is asked for first, so that it is on its way whatever the callback does.
void AdManager::FinishRewarded(bool completed) {
    // The first ending event wins: a later one for the same video finds no callback and returns.
    if (!_success) return;
    auto callback = std::move(_success);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    _success = nullptr;
    ads::AdsSdk::Current().LoadRewardedVideo();
    callback(completed);
}

}  // namespace hf
