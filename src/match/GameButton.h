#pragma once
// The in-game buttons on the object "ButtonScript": pause and resume, the camera view, the message
// panel, restart and back to the menu, and the Back key (pause, leave the tutorial, leave a finished
// match).
#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>

namespace hf {

class GameScript;

class GameButton : public BehaviourOf<GameButton> {
public:
    Ref<GameScript> gameScript;
    Ref<GameObject> gameGuiObj, gamePauseObj, gameOverObj;
    std::string loadLevel;
    std::shared_ptr<AsyncOperation> asyncLevel;

    void Update() override;
    void BtnPause();
    void BtnResume();
    void BtnView();
    void BtnMenu();
    void BtnRestart();
    void BtnMessageClose();
    void LoadLevel(const std::string& level);

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;
};

}  // namespace hf
