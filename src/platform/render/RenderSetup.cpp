/*
 * Ties the command line to the renderer: it declares the drawing flags, checks them, creates the
 * renderer when there is a window, and saves the last frame when the run ends. The flag values and
 * the renderer live in file-scope variables that these steps share. The end hook draws on the
 * renderer, so it must run before UninstallRenderer, or a requested screenshot is reported as
 * failed.
 */
#include "platform/render/RenderSetup.h"

#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/app/OutputFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace hf {
namespace {
std::string screenshotPath;
bool fullscreen = false;
std::string windowSize;
CLI::App* parsing = nullptr;  // the command line being read, while its flags are checked
// Owned here; the engine is handed a plain pointer. Null in a headless run.
std::unique_ptr<Renderer> renderer;

// "WIDTHxHEIGHT" in pixels, each side from 16 to 16384; "" when it is not that.
std::string ApplyWindowSize() {
    // Clears a size left by an earlier command line.
    Window::SetStartSize(0, 0);
    if (windowSize.empty()) return {};
    int width = 0, height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1920x1080" fills two fields, "1920x1080p" three and
    // "1920" one, and only two is accepted.
    if (std::sscanf(windowSize.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 16 || height < 16 || width > 16384 ||
        height > 16384)
        return "--window-size: \"" + windowSize + "\" is not WIDTHxHEIGHT in pixels (for instance 1920x1080)";
    Window::SetStartSize(width, height);
    return {};
}

// Returns the message for the first bad flag, or "" when all are good. The window settings are
// handed on before the screenshot is looked at.
std::string CheckRenderFlags() {
    Window::SetStartFullscreen(fullscreen);
    if (std::string e = ApplyWindowSize(); !e.empty()) return e;
    if (screenshotPath.empty()) return {};
    // CLI11's get_option throws for an unknown name, so --headless must have been added to the
    // same command line.
    if (parsing && parsing->get_option("--headless")->count() > 0)
        return "--screenshot: a headless run draws nothing; leave out --headless";
    if (screenshotPath == "-") return "--screenshot: give a FILE to write the picture to";
    // Tried before the run, so that a bad path is not discovered only at its end.
    if (const std::string why = output::CheckWritable(screenshotPath); !why.empty())
        return "--screenshot: cannot write \"" + screenshotPath + "\": " + why;
    return {};
}

void WriteScreenshot() {
    if (screenshotPath.empty()) return;
    // Reached when a picture was asked for but InstallRenderer made no renderer.
    if (!renderer) {
        output::Failed("--screenshot: no picture: the run had no window to draw in");
        return;
    }
    std::string error;
    if (!renderer->WritePng(screenshotPath, error)) output::Failed("--screenshot: " + error);
}
}  // namespace

void RegisterRenderFlags() {
    // A second call would add the flags and the end hook again.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFlags({"render",
                   [](CLI::App& app) {
                       parsing = &app;
                       // The variables outlast one parse, so each command line starts from the
                       // defaults.
                       screenshotPath.clear();
                       fullscreen = false;
                       windowSize.clear();
                       app.add_option(
                           "--screenshot", screenshotPath,
                           "When the run ends, write its last frame to FILE as a PNG, as the window presented it (needs a window: not "
                           "with --headless); a FILE that cannot be written is a bad command line, a failed write exit status 1");
                       app.add_flag("--fullscreen", fullscreen, "Open the window full screen (F11 switches while playing)");
                       app.add_option("--window-size", windowSize, "Open the window at WIDTHxHEIGHT pixels (default 1280x720)");
                   },
                   [] {
                       std::string e = CheckRenderFlags();
                       // The pointer is good only while this command line is being handled.
                       parsing = nullptr;
                       return e;
                   }});
    Application::AddEndHook(WriteScreenshot);
}

bool FullscreenFlagGiven() { return fullscreen; }

void InstallRenderer(Engine& engine) {
    Window* window = Window::Current();
    if (Application::isHeadless() || !window) return;
    renderer = std::make_unique<Renderer>(*window);
    engine.AddSystem(renderer.get());
}

void UninstallRenderer(Engine& engine) {
    if (!renderer) return;
    // Taken out of the engine first, so that it never holds a pointer to a destroyed renderer.
    engine.RemoveSystem(renderer.get());
    renderer.reset();
}

}  // namespace hf
