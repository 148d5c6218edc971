/*
 * Two start-up behaviours that pass control to the scene system, one after a coroutine wait and
 * the other straight away.
 */
#include "menus/SceneLoaders.h"

#include "menus/MenuStartup.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/SoundManager.h"
#include "state/GameModes.h"
#include "state/Setting.h"

namespace hf {

void GoToMainScene::Start() {
    Log::Debug("App tracking authorisation not requested: this platform is not iOS");
    StartCoroutine(LoadMainMenu());
}

Routine GoToMainScene::LoadMainMenu() {
    // Only the coroutine waits; Start has already returned and frames keep running.
    co_await WaitForSeconds{0.5f};
    Engine::Current().scenes().LoadScene(1);
}

void LoadTestScene::Awake() { soundManager = RunMenuStartup(soundManagerTemplate); }

void LoadTestScene::Start() {
    // Set before the load is requested, so the arena's objects can read the mode as they start.
    Setting::currentMode = GameModes::Arcade;
    Engine::Current().scenes().LoadSceneAsync("Arena0");
}

}  // namespace hf
