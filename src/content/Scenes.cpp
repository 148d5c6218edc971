#include "content/Scenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "content/ui/UiDemo.h"

namespace hf::content {

void RegisterScenes() {
    // Build index 0 is where a run starts. Until the boot scene exists it is an empty stage.
    SceneManager::Register("Empty", 0, [] { GameObject::Create("Stage"); });
    RegisterUiDemoScene();
}

}  // namespace hf::content
