#pragma once
// A local advertising network for desktops, tests and demonstrations. A load completes a moment
// after it is asked for; an advert is a full-screen card with a countdown and a close button; a
// rewarded video grants its reward only when its countdown has run out. What the network does is
// set by its fill: adverts come (Fill), never come (NoFill), load but fail to show (Fail), or the
// cards are off altogether and no advert is ever ready (Off). Everything runs on real time, so a
// paused match does not hold an advert up, and a headless run repeats exactly. While a card is up
// it holds the engine's world (Engine::HoldWorld): the game under it stands still.
#include "platform/ads/AdsSdk.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"

#include <deque>
#include <optional>

namespace hf::ads {

enum class Fill { Fill, NoFill, Fail, Off };

class DemoAdNetwork : public AdsSdk, public EngineSystem {
public:
    struct Settings {
        Fill fill = Fill::Fill;
        bool internet = true;
        float loadSeconds = 1.0f;    // from a load request to a ready advert
        float advertSeconds = 5.0f;  // how long a card counts down
    };
    enum class CardKind { Interstitial, Rewarded };

    explicit DemoAdNetwork(Settings settings);
    ~DemoAdNetwork() override;
    Settings& settings() { return settings_; }
    // Switched off, an advert already loaded is dropped as well, so that no card can come.
    void SetFill(Fill fill);

    void ValidateIntegration() override;
    void Init(std::string_view appKey) override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }
    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void LoadInterstitial() override { Load(interstitial_); }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewarded_.ready; }
    void LoadRewardedVideo() override { Load(rewarded_); }
    void ShowRewardedVideo() override;
    bool IsInternetReachable() const override { return settings_.internet; }

    // The card on screen, if any, and what a player does with it.
    GameObject* card() const { return card_.Get(); }
    std::optional<CardKind> cardKind() const { return card_ ? std::optional(cardKind_) : std::nullopt; }
    float cardSecondsLeft() const { return cardLeft_; }
    void CloseCard();  // the close button: a rewarded video closed early grants nothing
    bool initialized() const { return initialized_; }
    int shown() const { return shown_; }
    int loadRequests() const { return loadRequests_; }

    void AfterFrame() override;

private:
    struct Slot {
        bool ready = false;
        std::optional<double> dueAt;  // real time the pending load completes
    };
    void Advance();  // loads, the card's countdown and the events due this frame
    void Load(Slot& slot);
    void OpenCard(CardKind kind);
    void FinishCard(bool completed);
    void Post(std::function<void()> event) { events_.push_back(std::move(event)); }

    Settings settings_;
    Slot interstitial_, rewarded_;
    std::optional<double> initAt_;
    bool initialized_ = false;
    bool paused_ = false;
    Ref<GameObject> card_;
    bool holding_ = false;  // this network's card holds the world
    CardKind cardKind_ = CardKind::Interstitial;
    float cardLeft_ = 0;
    Ref<GameObject> countdownLabel_;
    int shown_ = 0;
    int loadRequests_ = 0;
    std::deque<std::function<void()>> events_;
};

// The network installed for this run, or null when a test put another SDK in place.
DemoAdNetwork* CurrentDemoNetwork();

}  // namespace hf::ads
