#include "content/Scenes.h"

#include "content/SettingInitOnStart.h"
#include "content/art/Art.h"
#include "content/match/GameScene.h"
#include "content/physics/PhysicsDemo.h"
#include "content/ui/UiDemo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <string>

namespace hf::content {

void RegisterScenes() {
    // Build index 0 is where a run starts. Until the boot scene exists it is an empty stage that
    // reads the settings on its first frame.
    SceneManager::Register("Empty", 0, [] { GameObject::Create("Stage")->AddComponent<SettingInitOnStart>(); });
    // Each store arena with the hoop and the shooter, seen from behind the shooter (screenshots).
    for (int i = 0; i < 3; ++i)
        SceneManager::Register("ArenaPreview" + std::to_string(i + 1), -1, [i] { BuildPreviewStage(i, i == 0 ? 0 : i == 1 ? 6 : 15); });
    // A ball on fire in flight, with its trail, in the stadium (effects and their cost).
    SceneManager::Register("EffectsPreview", -1, [] { BuildEffectsStage(2); });
    SceneManager::Register("PhysicsDemo", -1, BuildPhysicsDemo);
    RegisterUiDemoScene();
    RegisterMatchScenes();
}

}  // namespace hf::content
