#include "content/Content.h"

#include "content/Scenes.h"
#include "content/SettingsAtStart.h"
#include "content/art/Arena.h"
#include "content/art/Art.h"
#include "content/art/PaintAhead.h"
#include "content/art/PaintCache.h"
#include "content/match/GameScene.h"
#include "content/menus/MenuScenes.h"
#include "content/physics/PhysicsDemo.h"
#include "content/physics/PhysicsLayers.h"
#include "content/physics/PhysicsSystem.h"
#include "content/sounds/SoundSetup.h"
#include "content/texts/Texts.h"
#include "match/KeyboardShot.h"
#include "match/MatchRun.h"
#include "platform/ads/AdsSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFlags.h"
#include "platform/input/InputSystem.h"
#include "players/VersusRecord.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiSystem.h"
#include "state/PrefsCommands.h"

#include <memory>

namespace hf::content {
namespace {
// Made on first use, after the systems they will hold register with the application's statics:
// should a run end without UninstallSystems, these go first at exit and find those still there.
std::unique_ptr<InputSystem>& Input() {
    static std::unique_ptr<InputSystem> p;
    return p;
}
std::unique_ptr<KeyboardShot>& Shot() {
    static std::unique_ptr<KeyboardShot> p;
    return p;
}
std::unique_ptr<UiSystem>& Ui() {
    static std::unique_ptr<UiSystem> p;
    return p;
}
std::unique_ptr<art::PaintAheadSystem>& PaintAhead() {
    static std::unique_ptr<art::PaintAheadSystem> p;
    return p;
}
// Held from the launch until the run ends, so that the scene finds it painted rather than making
// a picture of its own.
std::shared_ptr<Texture>& LaunchPicture() {
    static std::shared_ptr<Texture> t;
    return t;
}
}  // namespace

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    DeclarePhysicsLayers();
    RegisterPhysicsDemoReport();
    RegisterTexts();
    menus::RegisterMenuContent();
    ads::RegisterAdsFlags();
    RegisterInputFlags();
    versusrecord::RegisterReplayCheck();
    RegisterUi();
    RegisterScenes();
    RegisterPrefsCommands();
    sounds::Register();
    RegisterArt();
    RegisterRenderFlags();
    RegisterMatchContent();
    matchrun::Register();
}

void PrepareLaunch(const Options& options) {
    if (options.headless) return;
    ReadSettingsForWindow();
    const int arena = ArenaShownAtStart(options.scene);
    if (arena < 0) return;
    art::SetPaintCacheFolder(art::PaintCacheFolderFor(options.dataDir));
    auto floor = ArenaFloorTexture(arena);
    // A kept floor is read back in a few milliseconds while the first frame is drawn; reading it
    // now would only crowd the window's opening.
    if (art::KeepsPainted(floor->name)) return;
    art::SetPaintAhead(true);
    LaunchPicture() = std::move(floor);
    art::PaintAhead(LaunchPicture());
}

void CancelLaunch() {
    art::SetPaintAhead(false);
    LaunchPicture().reset();
}

void InstallSystems(Engine& engine, const Options& options) {
    // Input first in the frame, then the UI, whose focus takes the key presses a page uses, then the
    // keyboard's throw made of the keys left; then physics, sound and the renderer, which draws the
    // UI over the scene.
    InputSystem::Settings settings;
    settings.script = InputFlags().script;
    settings.recordPath = InputFlags().recordPath;
    settings.window = !options.headless;
    auto input = std::make_unique<InputSystem>(std::move(settings));
    auto shot = std::make_unique<KeyboardShot>();
    auto ui = std::make_unique<UiSystem>();
    engine.AddSystem(input.get());
    engine.AddSystem(ui.get());
    engine.AddSystem(shot.get());
    Input() = std::move(input);
    Shot() = std::move(shot);
    Ui() = std::move(ui);
    InstallPhysics(engine);
    sounds::Install(engine, options);
    // Ahead of the renderer, so that it sees what a frame will draw before the frame draws it.
    if (!options.headless) {
        PaintAhead() = std::make_unique<art::PaintAheadSystem>(engine);
        engine.AddSystem(PaintAhead().get());
    }
    InstallRenderer(engine);
    if (Renderer::Current()) Renderer::AddOverlay(Ui().get());
    ads::InstallAds(engine);
    ApplySettingsAtStart(options);
    // Only a run that draws paints pictures, so only such a run keeps them. A picture painted
    // ahead at launch may be on a worker now: the folder changes only once the workers stopped.
    const bool draws = Renderer::Current() != nullptr;
    const std::filesystem::path folder = draws ? art::PaintCacheFolderFor(options.dataDir) : std::filesystem::path();
    if (!LaunchPicture() || folder != art::PaintCacheFolder()) {
        art::SetPaintAhead(false);
        art::SetPaintCacheFolder(folder);
    }
    if (!draws) LaunchPicture().reset();
    art::SetPaintAhead(draws);
}

void UninstallSystems(Engine& engine) {
    RememberWindow();
    art::SetPaintAhead(false);
    LaunchPicture().reset();
    if (PaintAhead()) engine.RemoveSystem(PaintAhead().get());
    PaintAhead().reset();
    ads::UninstallAds(engine);
    if (Renderer::Current()) Renderer::RemoveOverlay(Ui().get());
    UninstallRenderer(engine);
    sounds::Uninstall(engine);
    UninstallPhysics();
    if (Ui()) engine.RemoveSystem(Ui().get());
    if (Shot()) engine.RemoveSystem(Shot().get());
    if (Input()) {
        Input()->Finish();
        engine.RemoveSystem(Input().get());
    }
    Ui().reset();
    Shot().reset();
    Input().reset();
}

}  // namespace hf::content
