#pragma once
// The main menu: the main buttons, the mode buttons, the two store pages and the sound switch. Its
// start-up readies the persistent sound service and the settings; its play buttons start a match of
// the chosen mode.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"

namespace hf {

class MainMenuScript : public BehaviourOf<MainMenuScript> {
public:
    Ref<SoundManager> soundManager;
    Ref<GameObject> soundManagerTemplate;
    Ref<GameObject> mainButtonPanel, modesButtonPanel, stediumPanel, ballsPanel;
    Ref<GameObject> soundOn, soundOff;

    void Awake() override;
    void OnModesButtonClicked();
    void OnStediumButtonClicked();
    void OnBallsButtonClicked();
    void OnBackButtonClicked();
    void OnPlayButtonClicked(int buttonIndex);
    void OnSoundButtonClicked(bool flag);
    // The binding of the switch's buttons, which pass their face as 1 (on) or 0 (off).
    void OnSoundButtonFace(int face);

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Show(Ref<GameObject>& panel);
};

}  // namespace hf
