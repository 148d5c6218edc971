#pragma once
// The small behaviours that start scenes: the boot scene's, which opens the main menu after half a
// second, and the test loader's, which starts an Arcade match in "Arena0" directly.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "services/SoundManager.h"

#include <memory>

namespace hf {

class GoToMainScene : public BehaviourOf<GoToMainScene> {
public:
    void Start() override;

private:
    Routine LoadMainMenu();
};

class LoadTestScene : public BehaviourOf<LoadTestScene> {
public:
    Ref<SoundManager> soundManager;
    Ref<GameObject> soundManagerTemplate;

    void Awake() override;
    void Start() override;
    void VisitRefs(RefVisitor& v) override { v(soundManager), v(soundManagerTemplate); }
};

}  // namespace hf
