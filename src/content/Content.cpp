#include "content/Content.h"

#include "content/Scenes.h"
#include "content/art/Art.h"
#include "content/match/GameScene.h"
#include "content/physics/PhysicsDemo.h"
#include "content/physics/PhysicsLayers.h"
#include "content/physics/PhysicsSystem.h"
#include "content/sounds/SoundSetup.h"
#include "match/MatchRun.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFlags.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Renderer.h"
#include "state/PrefsCommands.h"

namespace hf::content {
namespace {
std::unique_ptr<InputSystem> input;
std::unique_ptr<UiSystem> ui;
}  // namespace

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    DeclarePhysicsLayers();
    RegisterPhysicsDemoReport();
    RegisterScenes();
    RegisterPrefsCommands();
    sounds::Register();
    RegisterArt();
    RegisterRenderFlags();
    RegisterInputFlags();
    RegisterUi();
    RegisterMatchContent();
    matchrun::Register();
}

void InstallSystems(Engine& engine, const Options& options) {
    input = std::make_unique<InputSystem>(InputSystem::Settings{InputFlags().script, InputFlags().recordPath, !options.headless});
    engine.AddSystem(input.get());
    ui = std::make_unique<UiSystem>();
    engine.AddSystem(ui.get());
    InstallPhysics(engine);
    sounds::Install(engine, options);
    InstallRenderer(engine);
    if (Renderer::Current()) Renderer::AddOverlay(ui.get());
}

void UninstallSystems(Engine& engine) {
    UninstallRenderer(engine);
    sounds::Uninstall(engine);
    UninstallPhysics();
    if (input) input->Finish(), engine.RemoveSystem(input.get());
    if (ui) engine.RemoveSystem(ui.get());
    input.reset();
    ui.reset();
}

}  // namespace hf::content
