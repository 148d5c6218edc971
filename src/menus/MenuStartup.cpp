/*
 * Brings the clock, frame rate, orientation, settings and sound service to a known state for a
 * scene that starts the game. It returns the sound service, or null when there is none, in which
 * case the other steps have still been done.
 */
#include "menus/MenuStartup.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Time.h"
#include "services/SoundManager.h"
#include "state/PlayerSettings.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

namespace hf {

SoundManager* RunMenuStartup(const Ref<GameObject>& soundManagerTemplate) {
    if (!GameObject::Find("SoundManager") && soundManagerTemplate) {
        GameObject* copy = Instantiate(*soundManagerTemplate);
        // The name is what Find looks for, both further down and when the menu is next opened;
        // without it another copy would be made each time.
        copy->SetName("SoundManager");
    }
    Time::SetTimeScale(1);
    Application::SetTargetFrameRate(60);
    // Any stored value other than 1 leaves the orientation as it is.
    if (UserPrefs::GetInt(PrefKey::Orientation, 0) == 1) Screen::SetOrientation(Screen::kPortrait);
    Setting::Init();
    GameObject* object = GameObject::Find("SoundManager");
    SoundManager* sm = object ? object->GetComponent<SoundManager>() : nullptr;
    if (!sm) return nullptr;
    sm->StopSound();
    sm->StopMusic();
    sm->StopAmbiance();
    sm->StopFireSound();
    sm->StopAll();
    sm->Pitch(1);
    const PlayerSettings& settings = PlayerSettings::Current();
    sm->SetVolumes(settings.effectsVolume, settings.ambianceVolume);
    return sm;
}

}  // namespace hf
