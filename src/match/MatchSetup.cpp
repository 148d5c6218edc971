// The match's start: it finds the sound service, reads the preferences, activates the chosen arena,
// parks the ball template out of view and hands over to the intro (or the tournament screen).
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "ball/BallLook.h"
#include "ball/Effects.h"
#include "match/Extensions.h"
#include "match/MatchScene.h"
#include "platform/app/Screen.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "services/SoundManager.h"
#include "state/PlayerSettings.h"
#include "state/Security.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {

void GameScript::Awake() {
    _tutorialStepToStepStartTime.clear();
    if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
    Time::SetTimeScale(1);
    quality = UserPrefs::GetInt(PrefKey::Quality, 1);
    // Read once: the swipe measures its drift against the height when it is 1.
    landscapeOrientation_ = UserPrefs::GetInt(PrefKey::Orientation, 0) == 1;
    aimGuideOn_ = PlayerSettings::Current().aimGuide;
}

void GameScript::Start() {
    if (!Setting::isInit) {
        Setting::Init();
        Setting::currentMode = GameModes::Arcade;
        Setting::currentDifficulty = 0;
        Setting::currentArena = 3;
    }
    ScreenChanged();
    LoadArena();
    Init();
}

void GameScript::OnApplicationPause(bool paused) {
    if (paused) Pause(true);
}

void GameScript::ScreenChanged() { screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void GameScript::LoadArena() {
    // A stored arena outside the list (an older save, a hand edit) plays the first one.
    int arena = Setting::currentArena;
    if (arena < 0 || arena >= static_cast<int>(stadiums.size())) {
        Log::Warning("arena {} is not one of the {} arenas; playing arena 0", arena, stadiums.size());
        arena = 0;
    }
    if (stadiums[arena]) stadiums[arena]->SetActive(true);
    arenaUsed_ = arena;
    if (GameObject* icons = Resources::LoadTemplate("Assets/BonusIcons")) {
        GameObject* copy = Instantiate(*icons);
        panoIcons = copy;
        copy->SetActive(false);
        copy->SetActive(true);
    }
}

void GameScript::Init() {
    isTrailEnabled_ = UserPrefs::GetInt(PrefKey::Trail, 1) == 1;
    Setting::currentBall = Setting::StoredBall();
    ViewMode(UserPrefs::GetString(PrefKey::ViewMode, "out"));
    // The tutorial needs its overlay in the scene; a scene without one plays the match itself.
    tutorialMode = TutorialDue() && tutorialObj;
    if (tutorialMode) {
        Setting::currentMode = GameModes::Arcade;
        ViewMode("out");
    }
    if (Setting::currentMode == GameModes::AllStars) allstarTexture = Resources::Load<Texture>("Assets/Balls/ball_15");
    ballTexture = Resources::Load<Texture>((*Setting::storeBall)[static_cast<std::size_t>(Setting::currentBall)].texture());
    ballUsed_ = Setting::currentBall;
    // Every ball in play is a copy of the template: it shows the chosen ball from here on (All-Stars
    // still gives the money balls their own texture as it places them).
    if (auto* look = tmpBall->GetComponent<MeshRenderer>())
        DressBall(look->material(), (*Setting::storeBall)[static_cast<std::size_t>(Setting::currentBall)].texture());
    tmpBall->transform().SetParent(nullptr, true);
    tmpBall->transform().SetPosition({0, 0, -20});
    if (auto* effects = tmpBall->GetComponent<Effects>()) effects->ChangeEffect(BallEffects::None);
    if (soundManager) {
        const PlayerSettings& settings = PlayerSettings::Current();
        soundManager->SetVolumes(settings.effectsVolume, settings.ambianceVolume);
        soundManager->PlayAmbiance(0.04f);
    }
    Security::setLevel(1);
    Security::setScore(0);
    singlePlayGameId_ = Extensions::UnixTimeNow();
    if (Setting::currentMode == GameModes::Tournament)
        Tournament();
    else
        Intro(gameIntro, false, false);
}

}  // namespace hf
