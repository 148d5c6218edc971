#include "content/Content.h"

#include "content/Scenes.h"
#include "content/texts/Texts.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFlags.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiSystem.h"

#include <memory>

namespace hf::content {
namespace {
std::unique_ptr<InputSystem> input;
std::unique_ptr<UiSystem> ui;
}  // namespace

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTexts();
    RegisterInputFlags();
    RegisterUi();
    RegisterScenes();
}

void InstallSystems(Engine& engine, const Options& options) {
    ApplyLanguageChoice();
    // Input first in the frame, then the UI that reads it.
    InputSystem::Settings settings;
    settings.script = InputFlags().script;
    settings.recordPath = InputFlags().recordPath;
    settings.window = !options.headless;
    input = std::make_unique<InputSystem>(std::move(settings));
    engine.AddSystem(input.get());
    ui = std::make_unique<UiSystem>();
    engine.AddSystem(ui.get());
}

void UninstallSystems(Engine& engine) {
    if (ui) engine.RemoveSystem(ui.get());
    if (input) {
        input->Finish();
        engine.RemoveSystem(input.get());
    }
    ui.reset();
    input.reset();
}

}  // namespace hf::content
