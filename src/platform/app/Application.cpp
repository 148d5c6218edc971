#include "platform/app/Application.h"

#include "platform/app/CommandLine.h"
#include "platform/app/OutputFiles.h"
#include "platform/app/Screen.h"
#include "platform/app/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Window.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

namespace hf {
namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not played back as game time

bool quitRequested = false;
bool endRequested = false;
std::string endReason;
int endStatus = 0;
// This list and those below live inside functions so that they are made on first use: code that
// registers during static initialisation works whatever order the files start in.
std::vector<std::pair<std::string, Application::ReportWriter>>& Writers() {
    static std::vector<std::pair<std::string, Application::ReportWriter>> w;
    return w;
}
std::vector<Application::StartHook>& StartHooks() {
    static std::vector<Application::StartHook> h;
    return h;
}
std::vector<Application::EndHook>& EndHooks() {
    static std::vector<Application::EndHook> h;
    return h;
}
std::vector<std::pair<std::string, Application::Command>>& Commands() {
    static std::vector<std::pair<std::string, Application::Command>> c;
    return c;
}

// The report, or the one line that says why it could not be written.
void WriteReport(const std::string& target, const nlohmann::json& report) {
    if (const std::string error = output::WriteWhole(target, report.dump(2) + "\n"); !error.empty()) output::Failed("--report: " + error);
}

std::uint64_t ClockSeed() { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }
}  // namespace

void Application::Quit() { quitRequested = true; }

void Application::EndRun(std::string reason, int status) {
    endRequested = true;
    endReason = std::move(reason);
    endStatus = status;
}

// One writer per owner: adding again replaces the old one and moves the owner to the end of the
// order. The removal comes first because `owner` is moved from after it.
void Application::AddReportWriter(std::string owner, ReportWriter writer) {
    RemoveReportWriter(owner);
    Writers().emplace_back(std::move(owner), std::move(writer));
}

void Application::RemoveReportWriter(const std::string& owner) {
    std::erase_if(Writers(), [&](const auto& w) { return w.first == owner; });
}

// Hooks carry no owner, so one added twice runs twice.
void Application::AddStartHook(StartHook hook) { StartHooks().push_back(std::move(hook)); }
void Application::AddEndHook(EndHook hook) { EndHooks().push_back(std::move(hook)); }

void Application::AddCommand(std::string owner, Command command) {
    std::erase_if(Commands(), [&](const auto& c) { return c.first == owner; });
    Commands().emplace_back(std::move(owner), std::move(command));
}

int Application::Main(int argc, const char* const* argv, const GameModule& game) {
    const auto wallStart = std::chrono::steady_clock::now();
    if (game.registerAll) game.registerAll();

    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::FILE* out = parsed.exitCode == 0 ? stdout : stderr;
        std::fputs(parsed.message.c_str(), out);
        if (!parsed.message.empty() && parsed.message.back() != '\n') std::fputc('\n', out);
        return parsed.exitCode;
    }
    Options o = *parsed.options;
    Log::ResetCounts();  // before the commands, so that their warnings (a store moved aside) count
    output::ResetFailure();
    for (auto& [owner, command] : Commands())
        if (auto status = command(o)) return *status;

    // Without a display a run goes on headless, with its report on stdout; the game may make it
    // something of its own.
    if (!o.headless && !Window::DisplayAvailable()) {
        o.headless = true;
        if (o.report.empty()) o.report.assign(1, '-');  // (assigning "-" trips g++ 12's -Wstringop-overflow here)
        if (!game.withoutDisplay || !game.withoutDisplay(o))
            std::fprintf(stderr, "hoopfire: no display to open a window on; running headless instead\n");
    }

    std::unique_ptr<Window> window;
    if (!o.headless) {
        if (game.prepareLaunch) game.prepareLaunch(o);
        std::string error;
        // A display that is named but cannot be used is the player's to mend: said in one line,
        // rather than a game running where nobody sees it.
        if (!(window = Window::Open({o.width, o.height}, error))) {
            std::fprintf(stderr, "hoopfire: cannot open a window (%s)\n", error.c_str());
            if (game.cancelLaunch) game.cancelLaunch();
            return 1;
        }
    }
    headless_ = o.headless;
    options_ = o;
    if (o.headless) Screen::SetSize(o.width, o.height);
    const std::uint64_t seed = o.seed ? *o.seed : defaultSeed_ ? *defaultSeed_ : (o.headless ? 1 : ClockSeed());
    seed_ = seed;
    Random::Game().Seed(seed);
    quitRequested = endRequested = false;
    endStatus = 0;

    int status = 0;
    nlohmann::json report;
    {
        Engine engine;
        if (window) engine.AddSystem(window.get());
        if (game.installSystems) game.installSystems(engine, o);

        const bool loaded = o.scene.empty()              ? engine.scenes().LoadNow(0)
                            : SceneManager::Has(o.scene) ? engine.scenes().LoadNow(o.scene)
                                                         : engine.scenes().LoadNow(std::stoi(o.scene));
        if (!loaded) {
            std::fprintf(stderr, "hoopfire: there is no start scene\n");
            return 1;
        }
        for (auto& hook : StartHooks()) hook();

        bool timedOut = false;
        StateHash stateHash;
        // When the first frame was on the screen, on the clock every process shares, so that whoever
        // launched the game can tell how long the start took.
        std::optional<std::chrono::steady_clock::time_point> firstFrameAt;
        auto last = std::chrono::steady_clock::now();
        for (;;) {
            if (o.frames && Time::frameCount() >= *o.frames) break;
            if (Time::frameCount() >= o.maxFrames) {
                timedOut = true;
                break;
            }
            // Headless runs, and windowed ones asked for it, advance by a fixed frame time, so that
            // the same seed and input repeat exactly; otherwise frames follow the real clock.
            const auto now = std::chrono::steady_clock::now();
            if (o.headless || o.fixedFrames) {
                lastFrameSeconds_ = kHeadlessFrame;
                if (frameTimeSource_)
                    if (auto t = frameTimeSource_(Time::frameCount() + 1)) lastFrameSeconds_ = *t;
            } else {
                lastFrameSeconds_ = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
            }
            last = now;
            engine.Frame(lastFrameSeconds_);
            if (o.stateHash) stateHash.FoldFrame(engine);
            Prefs::Store().RetryPending();  // writes that found the store locked by another program
            if (window && !firstFrameAt) firstFrameAt = std::chrono::steady_clock::now();
            if (window) {
                if (window->closeRequested()) quitRequested = true;
                if (targetFrameRate_ > 0 && !o.fixedFrames)
                    std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / targetFrameRate_));
            }
            if (quitRequested || endRequested) break;
        }

        for (auto& hook : EndHooks()) hook();
        report["frames"] = Time::frameCount();
        report["gameSeconds"] = Time::timePrecise();
        report["realSeconds"] = Time::realtimePrecise();
        report["scene"] = engine.scenes().activeSceneName();
        report["seed"] = seed;
        report["timedOut"] = timedOut;
        if (o.stateHash) report["stateHash"] = stateHash.hex();
        if (endRequested) report["endReason"] = endReason;
        if (firstFrameAt) report["firstFrameAt"] = std::chrono::duration<double>(firstFrameAt->time_since_epoch()).count();
        for (auto& [owner, writer] : Writers()) writer(report);
        if (timedOut) {
            Log::Warning("the run reached --max-frames {} without finishing", o.maxFrames);
            status = 3;
        } else if (endRequested) {
            status = endStatus;
        }
        if (game.uninstallSystems) game.uninstallSystems(engine);
    }
    report["warnings"] = Log::WarningCount();
    report["wallSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (!o.report.empty()) WriteReport(o.report, report);
    // An output the command line asked for that was not written fails the run, in one line.
    if (const auto failure = output::Failure()) {
        std::fprintf(stderr, "hoopfire: %s\n", failure->c_str());
        if (status == 0) status = 1;
    }

    return status;
}

}  // namespace hf
