#include "content/Scenes.h"

#include "content/SettingInitOnStart.h"
#include "content/physics/PhysicsDemo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "content/ui/UiDemo.h"

namespace hf::content {

void RegisterScenes() {
    // Build index 0 is where a run starts. Until the boot scene exists it is an empty stage that
    // reads the settings on its first frame.
    SceneManager::Register("Empty", 0, [] { GameObject::Create("Stage")->AddComponent<SettingInitOnStart>(); });
    SceneManager::Register("PhysicsDemo", -1, BuildPhysicsDemo);
    RegisterUiDemoScene();
}

}  // namespace hf::content
