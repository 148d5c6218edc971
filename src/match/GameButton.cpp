/*
 * Turns the in-game buttons and the Back key into calls on the match controller or into scene
 * loads. Buttons arrive through the operation table by name, while Update polls the key and sends
 * it to BtnPause. The ways out of the match all end in LoadLevel, which quiets the sound and hides
 * the panels before it starts an asynchronous load. The controller reference is checked before
 * use, so leaving still works without one.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameButton.h"

#include "match/Extensions.h"
#include "match/GameScript.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

namespace hf {

// Built on the first call and shared by all instances. The strings are the lookup keys, so
// renaming a method does not rename its operation.
const OperationTable& GameButton::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("BtnPause", &GameButton::BtnPause)
                                            .Add("BtnResume", &GameButton::BtnResume)
                                            .Add("BtnView", &GameButton::BtnView)
                                            .Add("BtnMenu", &GameButton::BtnMenu)
                                            .Add("BtnRestart", &GameButton::BtnRestart)
                                            .Add("BtnMessageClose", &GameButton::BtnMessageClose)
                                            .Add("LoadLevel", &GameButton::LoadLevel);
    return table;
}

// A new Ref field has to be added here, or a copy made by Instantiate would not have it remapped.
void GameButton::VisitRefs(RefVisitor& v) {
    v(gameScript);
    v(gameGuiObj);
    v(gamePauseObj);
    v(gameOverObj);
}

void GameButton::Update() {
    if (Input::GetKeyUp(KeyCode::Back)) BtnPause();
}

// The tutorial is tested first, so Back leaves it rather than pausing it. A finished match goes to
// the menu, and a running one toggles, so a second press resumes.
void GameButton::BtnPause() {
    GameScript* g = gameScript.Get();
    if (!g) return;
    if (g->tutorialMode) {
        // Leaving early also counts as having done the tutorial, so it is not due again at the
        // next match.
        UserPrefs::SetInt(PrefKey::Tutorial, 1);
        UserPrefs::SetString(PrefKey::TutorialEndTimeStamp, std::to_string(Extensions::UnixTimeNow()));
        g->Tutorial(0, 0);
        LoadLevel("MainMenu");
    } else if (g->tourEnded || g->isGameOver) {
        LoadLevel("MainMenu");
    } else {
        g->Pause(!Setting::gamePaused);
    }
}

void GameButton::BtnResume() {
    // A versus game against the computer stops with the game clock, so it resumes like any match.
    if (gameScript) gameScript->Pause(false);
}

void GameButton::BtnView() {
    if (Setting::gameEnded || Setting::gamePaused || !gameScript) return;
    // The stored preference is the state that gets toggled. When nothing is stored it counts as
    // "in", so the first press gives "out".
    UserPrefs::SetString(PrefKey::ViewMode, UserPrefs::GetString(PrefKey::ViewMode, "in") == "in" ? "out" : "in");
    gameScript->ViewMode(UserPrefs::GetString(PrefKey::ViewMode, "in"));
}

// An interstitial may come up first; the scene load starts at once either way.
void GameButton::BtnMenu() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
    LoadLevel("MainMenu");
}

void GameButton::BtnRestart() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
    // Restarting means loading the active scene again, not resetting the match in place.
    LoadLevel(Engine::Current().scenes().activeSceneName());
}

void GameButton::BtnMessageClose() {
    if (gameScript) gameScript->Message("");
}

// The load is asynchronous, so the current scene can go on running for a while. This button's own
// timed calls and coroutines, the sounds and the panels are therefore stopped here first.
void GameButton::LoadLevel(const std::string& level) {
    CancelInvoke();
    StopAllCoroutines();
    if (gameScript && gameScript->soundManager) {
        SoundManager& sm = *gameScript->soundManager;
        sm.StopSound();
        sm.StopMusic();
        sm.StopAmbiance();
        sm.StopFireSound();
    }
    loadLevel = level;
    for (auto* o : {gameGuiObj.Get(), gamePauseObj.Get(), gameOverObj.Get()})
        if (o) o->SetActive(false);
    if (gameScript && gameScript->tourMessageObj) gameScript->tourMessageObj->SetActive(false);
    asyncLevel = Engine::Current().scenes().LoadSceneAsync(loadLevel);
}

}  // namespace hf
