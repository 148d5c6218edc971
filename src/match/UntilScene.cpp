#include "match/UntilScene.h"

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace hf {

// A load happens at the very end of a frame, after every system has had its turn; the frame after
// it is the scene's first, and the run ends with it.
void UntilScene::PollInput() {
    const SceneManager& scenes = Engine::Current().scenes();
    if (scenes.loadCount() == loadsSeen_) return;
    loadsSeen_ = scenes.loadCount();
    if (scenes.activeSceneName() == scene_) Application::EndRun(std::string(kPrefix) + scene_);
}

}  // namespace hf
