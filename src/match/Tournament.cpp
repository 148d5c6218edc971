// The Tournament: an endless chain of 20-second levels whose score runs on from level to level and
// must reach a rising target at the end of each. Every third completed level is a checkpoint kept in
// the preferences; a later tournament may continue from it after a rewarded advert. Between levels
// the panel shows the level, its target, the score and three stars that count the way to the next
// checkpoint.
#include "match/GameScript.h"

#include "match/GameButton.h"
#include "match/MatchRules.h"
#include "match/MatchScene.h"
#include "ball/Effects.h"
#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "platform/core/Log.h"
#include "services/AdManager.h"
#include "state/PrefKeys.h"
#include "state/Security.h"
#include "state/UserPrefs.h"

#include <string>

namespace hf {
namespace {
void SetPanelText(const Ref<GameObject>& panel, const char* child, const std::string& text) {
    if (Label* label = FindLabel(panel, child)) label->SetText(text);
}

std::string Text(const char* key) { return Localization::Get(key); }

void SetStar(const Ref<GameObject>& star, const std::shared_ptr<const Texture>& texture) {
    if (GameObject* o = star.Get())
        if (auto* image = o->GetComponent<Image>()) image->texture = texture;
}

void PlayDefaultClip(const Ref<GameObject>& object) {
    if (GameObject* o = object.Get())
        if (auto* a = o->GetComponent<Animation>()) a->Play();
}
}  // namespace

int GameScript::LevelTarget(int level) const {
    if (level <= 0) return 0;
    int total = 0;
    for (int i = 0; i < level && i < 9; ++i) total += tourPoints[i];
    if (level <= 9) return total;
    // Beyond the table the last three steps repeat, each growing every time its turn comes.
    int steps[3] = {tourPoints[6], tourPoints[7], tourPoints[8]};
    for (int count = 9; count < level; ++count) {
        int& step = steps[count % 3];
        step += kMatchRules.tourTargetGrowth;
        total += step;
    }
    return total;
}

void GameScript::Tournament() {
    const int stored = UserPrefs::GetInt(PrefKey::TournamentLevel, 0);
    if (stored <= 0) {
        tourContinue = false;
        if (btnReset) btnReset->SetActive(false);
        TourRestart();
        return;
    }
    // A checkpoint is stored: offer to go on from it.
    tourContinue = true;
    gameIntro = true;
    ShowGui(false);
    Intro(true, true, false);
    SetPanelText(tourMessageObj, "Title", Text("CHECKPOINT"));
    if (btnReset) btnReset->SetActive(true);
    const int next = stored + 1;
    SetPanelText(tourMessageObj, "Level", Text("Level ") + std::to_string(next));
    SetPanelText(tourMessageObj, "Target", Text("Target : ") + std::to_string(LevelTarget(next)));
    SetPanelText(tourMessageObj, "Score", Text("Your Score : ") + std::to_string(UserPrefs::GetInt(PrefKey::TournamentScore, 0)));
    for (const auto* star : {&tourStar1, &tourStar2, &tourStar3}) SetStar(*star, starDisable);
    if (checkPointAnim) checkPointAnim->transform().SetLocalScale({0, 0, 0});
    if (tourMessageObj) tourMessageObj->SetActive(true);
}

void GameScript::TourRestart() {
    Security::setScore(0);
    Security::setLevel(0);
    Security::setTourLevel(0);
    Security::setTourTarget(0);
    tourCheckPoint = kMatchRules.tourCheckpointEvery;
    CheckLevel();
}

void GameScript::CheckLevel() {
    if (Security::getScore() < Security::getTourTarget()) {
        GameOver();
        return;
    }
    if (_trailController && isTrailEnabled_) _trailController->EndDrawTrail(false);
    gameIntro = true;
    ShowGui(false);
    if (tourMessageObj) tourMessageObj->SetActive(true);
    if (btnReset) btnReset->SetActive(false);
    const int level = Security::getTourLevel();
    if (!tourContinue && level != 0) {
        Intro(true, true, true);
        std::string title = Text("LEVEL %1 COMPLETED!");
        if (const auto at = title.find("%1"); at != std::string::npos) title.replace(at, 2, std::to_string(level));
        SetPanelText(tourMessageObj, "Title", title);
        for (const auto* star : {&tourStar1, &tourStar2, &tourStar3}) SetStar(*star, starDisable);
        if (checkPointAnim) checkPointAnim->transform().SetLocalScale({0, 0, 0});
        // One star for each level done since the last checkpoint; the third is the checkpoint.
        const int left = tourCheckPoint - level;
        if (left <= 2) SetStar(tourStar1, starEnable);
        if (left == 2) {
            PlayDefaultClip(tourStar1);
        } else {
            SetStar(tourStar2, starEnable);
            if (left == 1) {
                PlayDefaultClip(tourStar2);
            } else {
                SetStar(tourStar3, starEnable);
                if (left == 0) PlayDefaultClip(tourStar3);
                // Kept only beyond the stored checkpoint: a fresh tournament never overwrites a
                // better one it has not reached.
                if (UserPrefs::GetInt(PrefKey::TournamentLevel, 0) < level) {
                    PlayDefaultClip(checkPointAnim);
                    UserPrefs::SetInt(PrefKey::TournamentScore, Security::getScore());
                    UserPrefs::SetInt(PrefKey::TournamentEnergy, Security::getLevel());
                    UserPrefs::SetFloat(PrefKey::TournamentELevel, Setting::levelCounter);
                    UserPrefs::SetInt(PrefKey::TournamentLevel, level);
                }
                tourCheckPoint = level + kMatchRules.tourCheckpointEvery;
            }
        }
    } else {
        // A new tournament, or the player declined the stored checkpoint.
        tourContinue = false;
        Intro(true, true, false);
        SetPanelText(tourMessageObj, "Title", Text("NEW TOURNAMENT"));
        for (const auto* star : {&tourStar1, &tourStar2, &tourStar3}) SetStar(*star, starDisable);
        if (checkPointAnim) checkPointAnim->transform().SetLocalScale({0, 0, 0});
    }
    Security::addTourLevel(1);
    Security::setTourTarget(LevelTarget(Security::getTourLevel()));
    SetPanelText(tourMessageObj, "Level", Text("Level ") + std::to_string(Security::getTourLevel()));
    SetPanelText(tourMessageObj, "Target", Text("Target : ") + std::to_string(Security::getTourTarget()));
    SetPanelText(tourMessageObj, "Score", Text("YourScore : ") + std::to_string(Security::getScore()));
}

void GameScript::StartLevel() {
    tourEnded = false;
    if (tourMessageObj) tourMessageObj->SetActive(false);
    gameIntro = false;
    Intro(false, false, false);
    ShowGui(true);
    PlayScoreAnims();
    multiTitle->SetText(Text("Target"));
    multiLabel->SetText(std::to_string(Security::getTourTarget()));
    Security::setTimer(kMatchRules.tourLevelSeconds);
    SetInvokes();
    tourContinue = false;
}

void GameScript::TourContinue() {
    UserPrefs::AddInt(PrefKey::TournamentCount, 1);  // one transaction: copies sharing the folder lose no count
    Security::setScore(UserPrefs::GetInt(PrefKey::TournamentScore, 0));
    Security::setLevel(UserPrefs::GetInt(PrefKey::TournamentEnergy, 0));
    Setting::levelCounter = UserPrefs::GetFloat(PrefKey::TournamentELevel, 0);
    Security::setTourLevel(UserPrefs::GetInt(PrefKey::TournamentLevel, 0));
    tourCheckPoint = Security::getTourLevel() + kMatchRules.tourCheckpointEvery;
    Security::addTourLevel(1);
    Security::setTourTarget(LevelTarget(Security::getTourLevel()));
    tmpScore2 = static_cast<float>(Security::getScore());
    StartLevel();
}

void GameScript::BtnNextLevel() {
    if (!tourContinue) {
        if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
        StartLevel();
        return;
    }
    MessageBox::Show("Do you want to continue from the last Checkpoint ?", MessageBoxType::OkCancel, AlertType::Question);
    // The match may be gone by the time an answer or a reward arrives (the player left): the
    // handlers reach it through a handle that then reads as absent.
    Ref<GameScript> self = this;
    MessageBox::AddOk([self] {
        AdManager* ads = AdManager::Instance();
        if (!ads) {
            AlertBox::Show("Video Error", "No Video Available");
            return;
        }
        ads->ShowRewardedAd([self](bool rewarded) {
            GameScript* game = self.Get();
            if (!game) return;
            if (!rewarded) {
                AlertBox::Show("Video Error", "No Video Available");
                return;
            }
            // The panel still waits for its start (a late reward after a new tournament began
            // changes nothing).
            if (game->tourContinue) game->TourContinue();
        });
    });
    MessageBox::AddCancel([self] {
        if (GameScript* game = self.Get()) game->TourRestart();
    });
}

void GameScript::BtnReset() {
    MessageBox::Show("Are you sure you want to reset tournament?", MessageBoxType::YesNo, AlertType::Question);
    Ref<GameScript> self = this;
    MessageBox::AddOk([self] {
        UserPrefs::DeleteKey(PrefKey::TournamentScore);
        UserPrefs::DeleteKey(PrefKey::TournamentEnergy);
        UserPrefs::DeleteKey(PrefKey::TournamentELevel);
        UserPrefs::DeleteKey(PrefKey::TournamentLevel);
        if (GameScript* game = self.Get()) game->TourRestart();
    });
}

void GameScript::BtnMainMenu() {
    if (gameButton) gameButton->BtnMenu();
}

void GameScript::PlayScoreAnims() {
    if (scoreAdd) scoreAdd->SetActive(false);
    if (bonusGUIAnim) bonusGUIAnim->gameObject()->SetActive(false);
}

}  // namespace hf
