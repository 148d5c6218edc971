// The offer to play on after a game over: one extra ball in Arcade, extra time in Time Attack and
// the Tournament, for a rewarded advert, once per scene. Its window pops in with a bounce, a bar
// runs empty (one step a frame), and it closes by itself after a little over three seconds; the
// results follow. A reward resumes the game where it ended.
#include "match/GameScript.h"

#include "match/MatchRules.h"
#include "match/MatchScene.h"
#include "menus/AlertBox.h"
#include "platform/core/Log.h"
#include "platform/ui/ScaleTween.h"
#include "services/AdManager.h"
#include "state/Security.h"

namespace hf {
namespace {
GameObject* Part(const Ref<GameObject>& offer, const char* path) {
    GameObject* o = offer.Get();
    return o ? o->FindChild(path) : nullptr;
}

void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// The window's scale tween, from its present scale to `to`.
void ScaleWindow(GameObject* window, float to, float seconds, Ease ease) {
    if (!window) return;
    auto* tween = window->GetComponent<ScaleTween>();
    if (!tween) {
        window->transform().SetLocalScale(Vec3(to));
        return;
    }
    tween->from = window->transform().localScale();
    tween->to = Vec3(to);
    tween->duration = seconds;
    tween->ease = ease;
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

float GameScript::ExtraSeconds() const {
    if (Setting::currentMode != GameModes::Tournament) return kMatchRules.extraOfferTimeAttackSeconds;
    return kMatchRules.extraOfferTourSeconds * static_cast<float>(1 + Security::getTourLevel() / kMatchRules.extraOfferTourLevelStep);
}

void GameScript::ShowExtra() {
    extraVisible = true;
    extraOpen_ = true;
    SetActive(guiBoard.Get(), false);
    const bool arcade = Setting::currentMode != GameModes::TimeAttack && Setting::currentMode != GameModes::Tournament;
    if (GameObject* title = Part(extraObj, "window/title"))
        if (auto* label = title->GetComponent<Label>()) label->SetText(Localization::Get(arcade ? "EXTRA BALL" : "EXTRA TIME"));
    SetActive(Part(extraObj, "window/time-icon"), !arcade);
    SetActive(Part(extraObj, "window/time-label"), !arcade);
    SetActive(Part(extraObj, "window/ball-icon"), arcade);
    SetActive(Part(extraObj, "window/ball-label"), arcade);
    if (Setting::currentMode == GameModes::Tournament)
        if (Label* label = FindLabel(extraObj, "window/time-label")) label->SetText("+" + std::to_string(static_cast<int>(ExtraSeconds())));
    GameObject* window = Part(extraObj, "window");
    if (window) window->transform().SetLocalScale(Vec3(0));
    SetActive(extraObj.Get(), true);
    ScaleWindow(window, 1, kMatchRules.extraWindowInSeconds, Ease::OutBounce);
    if (GameObject* bar = Part(extraObj, "window/bar"))
        if (auto* image = bar->GetComponent<Image>()) StartCoroutine(FillTheBar(image, 1, 0, kMatchRules.extraBarSeconds));
    Invoke("CloseExtra", kMatchRules.extraOfferSeconds);
}

void GameScript::UseExtra() {
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        AlertBox::Show("Video Error", "No Video Available");
        return;
    }
    Ref<GameScript> self = this;
    ads->ShowRewardedAd([self](bool rewarded) {
        if (GameScript* game = self.Get()) game->ExtraAdvertResult(rewarded);
    });
}

void GameScript::ExtraAdvertResult(bool rewarded) {
    if (!rewarded) {
        // The offer stays until its own time is up.
        AlertBox::Show("Video Error", "No Video Available");
        return;
    }
    if (!extraOpen_) {
        // The offer has closed and the results are on their way: resuming now would run a game
        // under the results panel.
        Log::Info("the extra offer's reward came after the offer had closed; the game stays over");
        return;
    }
    CancelInvoke("CloseExtra");
    extraUsed = true;
    extraVisible = false;
    extraOpen_ = false;
    extraTaken = true;
    SetActive(extraObj.Get(), false);
    SetActive(guiBoard.Get(), true);
    Setting::gameEnded = false;
    switch (Setting::currentMode) {
        case GameModes::TimeAttack:
            Security::setTimer(ExtraSeconds());
            SetInvokes();
            break;
        case GameModes::Tournament:
            Security::setTimer(ExtraSeconds());
            SetInvokes();
            tourEnded = false;
            break;
        default:
            // Only the ball comes back: the drain and the bonus cycle stay stopped, as the game over
            // left them.
            Security::addBall(kMatchRules.extraOfferBalls);
            SetBall();
            break;
    }
    ResetBall();
}

void GameScript::CloseExtra() {
    extraOpen_ = false;
    ScaleWindow(Part(extraObj, "window"), 0, kMatchRules.extraWindowOutSeconds, Ease::Linear);
    SetActive(extraObj.Get(), false);
    CancelInvoke("CloseExtra");
    CancelInvoke("NextControl");
    if (Setting::currentMode == GameModes::Tournament) extraUsed = true;
    Invoke("NextControl", kMatchRules.resultsAfterExtra);
}

Routine GameScript::FillTheBar(Ref<Image> bar, float from, float to, float time) {
    const int steps = static_cast<int>(time * 60);
    if (Image* image = bar.Get()) image->fillAmount = from;
    const float increment = steps > 0 ? (to - from) / static_cast<float>(steps) : 0;
    for (int i = 0; i < steps; ++i) {
        if (Image* image = bar.Get()) image->fillAmount += increment;
        co_await EndOfFrame{};
    }
    if (to == 1) {
        co_await EndOfFrame{};
        if (Image* image = bar.Get()) image->fillAmount = 0;
    }
}

}  // namespace hf
