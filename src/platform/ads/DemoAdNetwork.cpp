#include "platform/ads/DemoAdNetwork.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

#include <cmath>
#include <string>

namespace hf::ads {
namespace {
// A plain pointer that owns nothing. The latest network to be constructed, validated or
// initialised holds it.
DemoAdNetwork*& CurrentSlot() {
    static DemoAdNetwork* network = nullptr;
    return network;
}

// Over everything else on screen, and it takes every tap while it is up.
constexpr int kCardDepth = 5000;

// The card's close button calls this.
class DemoAdCard : public BehaviourOf<DemoAdCard> {
public:
    void Close() {
        // The network is looked up at the moment of the tap, so a card that outlives its network
        // does nothing.
        if (DemoAdNetwork* n = CurrentDemoNetwork()) n->CloseCard();
    }
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable().Add("Close", &DemoAdCard::Close);
        return table;
    }
};

Label& AddLabel(GameObject& parent, const std::string& name, Vec3 at, const std::string& text, float size, Color color, int depth) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* label = o->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->style = FontStyle::Bold;
    label->depth = depth;
    return *label;
}

Image& AddImage(GameObject& parent, const std::string& name, Vec3 at, Vec2 size, Color color, int depth) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* image = o->AddComponent<Image>();
    image->size = size;
    image->color = color;
    image->depth = depth;
    return *image;
}
}  // namespace

DemoAdNetwork* CurrentDemoNetwork() { return CurrentSlot(); }

DemoAdNetwork::DemoAdNetwork(Settings settings) : settings_(settings) { CurrentSlot() = this; }

DemoAdNetwork::~DemoAdNetwork() {
    if (holding_ && Engine::Exists()) Engine::Current().ReleaseWorld();
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void DemoAdNetwork::ValidateIntegration() {
    CurrentSlot() = this;
    Log::Debug("demo advert network: integration valid");
}

void DemoAdNetwork::Init(std::string_view appKey) {
    CurrentSlot() = this;
    Log::Debug("demo advert network: starting with application key {}", appKey);
    // Only schedules the completion. With the default of one second, an Init at real time 12.0
    // completes in the first Advance at or after 13.0; a repeated Init before then starts the wait
    // again.
    initAt_ = Time::realtimePrecise() + settings_.loadSeconds;
}

void DemoAdNetwork::SetFill(Fill fill) {
    settings_.fill = fill;
    if (fill != Fill::Off) return;
    interstitial_ = {};
    rewarded_ = {};
}

void DemoAdNetwork::Load(Slot& slot) {
    // Counted before the checks, so requests without effect count too: three calls in a row give a
    // count of 3 but one pending load, whose due time does not move.
    ++loadRequests_;
    if (slot.ready || slot.dueAt) return;
    // No fill: the request is taken and never answered; switched off: nothing is ever ready.
    if (settings_.fill == Fill::NoFill || settings_.fill == Fill::Off) return;
    slot.dueAt = Time::realtimePrecise() + settings_.loadSeconds;
}

void DemoAdNetwork::ShowInterstitial() {
    // With nothing ready or a card already up, the call ends silently; the rewarded version
    // reports a failure instead.
    if (!interstitial_.ready || card_) return;
    interstitial_.ready = false;
    if (settings_.fill == Fill::Fail) return;  // nothing comes up; the game goes on
    OpenCard(CardKind::Interstitial);
}

void DemoAdNetwork::ShowRewardedVideo() {
    if (card_ || !rewarded_.ready) {
        Post([this] {
            if (onRewardedShowFailed) onRewardedShowFailed(card_ ? "an advert is already showing" : "no video loaded");
        });
        return;
    }
    rewarded_.ready = false;
    if (settings_.fill == Fill::Fail) {
        Post([this] {
            if (onRewardedShowFailed) onRewardedShowFailed("the video failed to play");
        });
        return;
    }
    OpenCard(CardKind::Rewarded);
}

void DemoAdNetwork::OpenCard(CardKind kind) {
    ++shown_;
    cardKind_ = kind;
    cardLeft_ = settings_.advertSeconds;
    GameObject* card = GameObject::Create("AdCard");
    card->DontDestroyOnLoad();
    card->AddComponent<DemoAdCard>();
    Image& dim = AddImage(*card, "Backdrop", {0, 0, 0}, {4000, 2000}, {0.02f, 0.02f, 0.05f, 0.97f}, kCardDepth);
    dim.raycastTarget = true;
    AddImage(*card, "Frame", {0, 10, 0}, {760, 440}, {0.15f, 0.35f, 0.75f, 1}, kCardDepth + 1);
    AddImage(*card, "Face", {0, 10, 0}, {740, 420}, {0.96f, 0.95f, 0.9f, 1}, kCardDepth + 2);
    const bool rewarded = kind == CardKind::Rewarded;
    // The card's texts in the player's language when the game's catalogues have them, else the
    // English built in here.
    AddLabel(*card, "Kind", {0, 170, 0},
             rewarded ? Localization::GetOr("Ads.Rewarded", "REWARDED VIDEO") : Localization::GetOr("Ads.Interstitial", "ADVERTISEMENT"),
             28, {0.15f, 0.35f, 0.75f, 1}, kCardDepth + 3);
    AddLabel(*card, "Title", {0, 70, 0}, Localization::GetOr("Ads.Title", "Your advert here"), 58, {0.1f, 0.1f, 0.14f, 1}, kCardDepth + 3);
    AddLabel(*card, "Body", {0, -10, 0},
             Localization::GetOr("Ads.Body", "A local demonstration network:\nno advert is fetched from anywhere."), 26,
             {0.3f, 0.3f, 0.35f, 1}, kCardDepth + 3);
    countdownLabel_ = AddLabel(*card, "Countdown", {0, -130, 0}, "", 32, {0.8f, 0.3f, 0.1f, 1}, kCardDepth + 3).gameObject();
    GameObject* close = GameObject::Create("AdClose", card);
    close->transform().SetLocalPosition({345, 195, 0});
    Image& back = *close->AddComponent<Image>();
    back.size = {56, 56};
    back.color = {0.1f, 0.1f, 0.14f, 1};
    back.depth = kCardDepth + 4;
    auto* button = close->AddComponent<Button>();
    button->target = card->GetComponent<DemoAdCard>();
    button->operation = "Close";
    button->tintTarget = &back;
    button->depth = kCardDepth + 4;
    AddLabel(*close, "Text", {0, 0, 0}, "X", 30, {1, 1, 1, 1}, kCardDepth + 5);
    // The keys reach only the card while it is up: Back (or Return on the close button) closes it,
    // and a Back press never waits underneath to act on the page once the card is gone.
    auto* keys = card->AddComponent<FocusScope>();
    keys->firstFocus = button;
    keys->backButton = button;
    keys->takesBack = true;
    card_ = card;
    // As a phone game stops behind a full-screen advert: the game under the card stands still
    // until it closes.
    if (!holding_ && Engine::Exists()) {
        Engine::Current().HoldWorld();
        holding_ = true;
    }
}

void DemoAdNetwork::CloseCard() { FinishCard(false); }

void DemoAdNetwork::FinishCard(bool completed) {
    if (!card_) return;
    Destroy(card_.Get());
    card_ = nullptr;
    countdownLabel_ = nullptr;
    if (holding_ && Engine::Exists()) Engine::Current().ReleaseWorld();
    holding_ = false;
    if (cardKind_ != CardKind::Rewarded) return;
    if (completed)
        Post([this] {
            if (onRewarded) onRewarded("DefaultRewardedVideo");
        });
    else
        Post([this] {
            if (onRewardedClosedEarly) onRewardedClosedEarly();
        });
}

void DemoAdNetwork::AfterFrame() {
    // Most frames nothing is loading, shown or waiting to be told.
    if (initAt_ || interstitial_.dueAt || rewarded_.dueAt || card_.Id() || !events_.empty()) Advance();
}

void DemoAdNetwork::Advance() {
    const double now = Time::realtimePrecise();
    if (holding_ && !card_) {  // the card went some other way than its own close: let the world go
        if (Engine::Exists()) Engine::Current().ReleaseWorld();
        holding_ = false;
    }
    if (initAt_ && now >= *initAt_) {
        initAt_.reset();
        initialized_ = true;
        Post([this] {
            if (onInitializationCompleted) onInitializationCompleted();
        });
    }
    for (Slot* slot : {&interstitial_, &rewarded_}) {
        if (slot->dueAt && now >= *slot->dueAt) {
            slot->dueAt.reset();
            slot->ready = true;
        }
    }
    if (card_ && !paused_) {
        cardLeft_ -= Time::unscaledDeltaTime();
        if (cardLeft_ <= 0) {
            FinishCard(true);
        } else if (countdownLabel_) {
            const int seconds = static_cast<int>(std::ceil(cardLeft_));
            std::string text = cardKind_ == CardKind::Rewarded ? Localization::GetOr("Ads.RewardIn", "Reward in %1 s")
                                                               : Localization::GetOr("Ads.ClosesIn", "Closes in %1 s");
            if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(seconds));
            if (auto* label = countdownLabel_->GetComponent<Label>()) label->SetText(text);
        }
    }
    // Handlers may ask for more (a load after a reward): take the events of this frame first.
    if (events_.empty()) return;
    std::deque<std::function<void()>> due;
    due.swap(events_);
    for (auto& e : due) e();
}

}  // namespace hf::ads
