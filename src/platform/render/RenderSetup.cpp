/*
 * Ties two command-line options to the renderer's lifetime and to a picture saved at the end of a
 * run. Option values land in file-scope variables, which the check callback validates and the end
 * hook reads later. The renderer is owned here while the engine gets a bare pointer, and the hook
 * can save a picture only while that renderer is still installed.
 */
#include "platform/render/RenderSetup.h"

#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

namespace hf {
namespace {
std::string screenshotPath;
bool fullscreen = false;
CLI::App* parsing = nullptr;  // the command line being read, while its flags are checked
std::unique_ptr<Renderer> renderer;

std::string CheckRenderFlags() {
    // Passed on before the early return, so it takes effect without a screenshot too.
    Window::SetStartFullscreen(fullscreen);
    if (screenshotPath.empty()) return {};
    // CLI11's get_option throws for an unknown name, so --headless must be registered on the same
    // app.
    if (parsing && parsing->get_option("--headless")->count() > 0)
        return "--screenshot: a headless run draws nothing; leave out --headless";
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::path(screenshotPath).parent_path();
    // A bare "shot.png" has an empty parent path, meaning the working directory, so it skips this
    // test.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "--screenshot: the folder \"" + folder.string() + "\" does not exist";
    if (fs::is_directory(screenshotPath, ec)) return "--screenshot: \"" + screenshotPath + "\" is a folder";
    return {};
}

void WriteScreenshot() {
    if (screenshotPath.empty()) return;
    if (!renderer) {
        Log::Error("no screenshot: the run had no window to draw in");
        return;
    }
    std::string error;
    // Reads pixels back through OpenGL, so the window's context must still be current.
    if (!renderer->WritePng(screenshotPath, error)) Log::Error("screenshot: {}", error);
}
}  // namespace

void RegisterRenderFlags() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFlags({"render",
                   [](CLI::App& app) {
                       parsing = &app;
                       // These variables outlive a parse; without the reset, an omitted option
                       // would keep its earlier value.
                       screenshotPath.clear();
                       fullscreen = false;
                       app.add_option("--screenshot", screenshotPath,
                                      "When the run ends, write its last frame to FILE as a PNG (needs a window: not with --headless)");
                       app.add_flag("--fullscreen", fullscreen, "Open the window full screen (F11 switches while playing)");
                   },
                   [] {
                       std::string e = CheckRenderFlags();
                       parsing = nullptr;
                       return e;
                   }});
    Application::AddEndHook(WriteScreenshot);
}

void InstallRenderer(Engine& engine) {
    Window* window = Window::Current();
    if (Application::isHeadless() || !window) return;
    renderer = std::make_unique<Renderer>(*window);
    engine.AddSystem(renderer.get());
}

void UninstallRenderer(Engine& engine) {
    if (!renderer) return;
    // The engine must drop its pointer before reset() destroys the renderer.
    engine.RemoveSystem(renderer.get());
    renderer.reset();
}

}  // namespace hf
