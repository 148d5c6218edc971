#include "content/Scenes.h"

#include "content/art/Art.h"
#include "content/match/GameScene.h"
#include "content/menus/MenuScenes.h"
#include "content/physics/PhysicsDemo.h"
#include "content/ui/UiDemo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

#include <charconv>
#include <string>

namespace hf::content {

void RegisterScenes() {
    // Build index 0 (the boot scene) is where a run starts; it opens the main menu at index 1.
    menus::RegisterMenuScenes();
    // A camera looking at nothing: what a launch costs before any content (start-up measurements).
    SceneManager::Register("Empty", -1, [] { GameObject::Create("Main Camera")->AddComponent<Camera>(); });
    // Each store arena with the hoop and the shooter, seen from behind the shooter (screenshots).
    for (int i = 0; i < 3; ++i)
        SceneManager::Register("ArenaPreview" + std::to_string(i + 1), -1, [i] { BuildPreviewStage(i, i == 0 ? 0 : i == 1 ? 6 : 15); });
    // A ball on fire in flight, with its trail, in the stadium (effects and their cost).
    SceneManager::Register("EffectsPreview", -1, [] { BuildEffectsStage(2); });
    SceneManager::Register("PhysicsDemo", -1, BuildPhysicsDemo);
    RegisterUiDemoScene();
    RegisterMatchScenes();
}

int ArenaShownAtStart(std::string_view scene) {
    int index = 0;
    if (!scene.empty() && std::from_chars(scene.data(), scene.data() + scene.size(), index).ptr != scene.data() + scene.size()) index = -1;
    // The boot scene opens the main menu half a second later.
    if (scene == "Boot" || scene == "MainMenu" ||
        (index >= 0 && (index == SceneManager::IndexOf("Boot") || index == SceneManager::IndexOf("MainMenu"))))
        return menus::kMenuArena;
    for (int i = 0; i < 3; ++i)
        if (scene == "ArenaPreview" + std::to_string(i + 1)) return i;
    if (scene == "EffectsPreview") return 2;
    return -1;
}

}  // namespace hf::content
