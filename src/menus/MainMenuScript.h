#pragma once
// The main menu: the main buttons, the mode buttons, the two store pages and the sound switch. Its
// start-up readies the persistent sound service and the settings; its play buttons start a match of
// the chosen mode.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "services/SoundManager.h"

namespace hf {

class MainMenuScript : public BehaviourOf<MainMenuScript> {
public:
    Ref<SoundManager> soundManager;
    Ref<GameObject> soundManagerTemplate;
    Ref<GameObject> mainButtonPanel, modesButtonPanel, stediumPanel, ballsPanel;
    Ref<GameObject> soundOn, soundOff;
    Ref<GameObject> settingsPanel;  // the settings page
    Ref<GameObject> versusPanel;    // the versus choices: the computer, hosting, joining
    Ref<Label> rivalLabel;          // the rival switch's face: on or off

    void Awake() override;
    void OnModesButtonClicked();
    void OnStediumButtonClicked();
    void OnBallsButtonClicked();
    void OnBackButtonClicked();
    void OnSettingsButtonClicked();
    // Arcade, Time Attack and All-Stars: the rival joins an Arcade or Time Attack match while its
    // switch is on; All-Stars is played alone.
    void OnPlayButtonClicked(int buttonIndex);
    // The rival switch of the modes page.
    void OnRivalButtonClicked();
    // The modes page's VERSUS: the versus panel, in place of the modes page.
    void OnVersusButtonClicked();
    // The panel's "Against the computer": a versus match against the computer, timed like Time Attack.
    void OnVersusComputerClicked();
    // The panel's back button: the modes page again.
    void OnVersusBackClicked();
    void OnSoundButtonClicked(bool flag);
    // The binding of the switch's buttons, which pass their face as 1 (on) or 0 (off).
    void OnSoundButtonFace(int face);

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Show(Ref<GameObject>& panel);
    void ShowRivalSwitch();
    bool rivalOn_ = false;
};

}  // namespace hf
