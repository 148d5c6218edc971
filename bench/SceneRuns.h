#pragma once
// The scenes a player sees, each played by the game itself in a window of its own: a child process
// of the benchmark that runs the application exactly as the executable does (with --fixed-frames,
// so no frame limiter), and times the interval between two presented frames. Also a bare window
// (SDL, a GL context, one cleared frame) for start-up and memory to be held against.
#include "content/Content.h"
#include "match/MatchRun.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

struct SceneCase {
    const char* name;
    std::vector<std::string> args;  // the game's flags
    std::string input;              // an input script for the run, or none
    int frames;                     // frames the run lasts
    int measureFrom;                // the first frame timed (what comes before is start-up and settling)
};

// Each case ends on the screen it is named after and stands there for the frames timed.
inline const std::vector<SceneCase>& SceneCases() {
    static const std::vector<SceneCase> cases = {
        {"main menu", {"--scene", "MainMenu"}, "", 420, 60},
        {"match", {"--skip-tutorial", "--mode", "arcade", "--autoplay", "--seed", "3"}, "", 720, 120},
        {"pause", {"--skip-tutorial", "--mode", "arcade", "--autoplay", "--seed", "3"}, "{\"frame\": 240, \"key\": \"Back\"}\n", 600, 300},
        {"results", {"--skip-tutorial", "--mode", "arcade", "--autoplay", "--autoplay-skill", "0.6", "--seed", "3"}, "", 2160, 1860},
        {"ball store", {"--scene", "MainMenu", "--ads", "off"}, "{\"frame\": 30, \"tap\": \"BtnBalls\", \"wait\": 5}\n", 420, 120},
        {"arena store", {"--scene", "MainMenu", "--ads", "off"}, "{\"frame\": 30, \"tap\": \"BtnArenas\", \"wait\": 5}\n", 420, 120},
    };
    return cases;
}

inline long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Notes the time each frame is done with (after it was presented).
class FrameClock final : public hf::EngineSystem {
public:
    void AfterFrame() override { presented.push_back(std::chrono::steady_clock::now()); }
    std::vector<std::chrono::steady_clock::time_point> presented;
};

// In the child: plays the case and writes the peak memory, then each timed interval in ms, one a
// line, to `out`. Returns the game's exit status.
inline int PlaySceneChild(const SceneCase& c, const std::string& size, const std::filesystem::path& out) {
    const std::filesystem::path data = out.string() + ".data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::vector<std::string> args = {"bench_render", "--fixed-frames", "--frames",      std::to_string(c.frames),
                                     "--data-dir",   data.string(),    "--window-size", size};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.input.empty()) {
        std::ofstream(data / "input.jsonl") << c.input;
        args.insert(args.end(), {"--input", (data / "input.jsonl").string()});
    }
    static FrameClock clock;
    hf::GameModule game;
    game.registerAll = hf::content::RegisterAll;
    game.withoutDisplay = hf::matchrun::PlayDemoWithoutDisplay;
    game.prepareLaunch = hf::content::PrepareLaunch;
    game.installSystems = [](hf::Engine& engine, const hf::Options& o) {
        hf::content::InstallSystems(engine, o);
        engine.AddSystem(&clock);
    };
    game.uninstallSystems = [](hf::Engine& engine) {
        engine.RemoveSystem(&clock);
        hf::content::UninstallSystems(engine);
    };
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const int status = hf::Application::Main(static_cast<int>(argv.size()), argv.data(), game);
    std::ofstream o(out);
    o << PeakRssKiB() << "\n";
    for (std::size_t i = static_cast<std::size_t>(c.measureFrom); i < clock.presented.size(); ++i)
        o << std::chrono::duration<double, std::milli>(clock.presented[i] - clock.presented[i - 1]).count() << "\n";
    std::filesystem::remove_all(data);
    return status;
}

// In the child: a bare window, one cleared frame presented; prints when it was presented on the
// monotonic clock (seconds) and the peak memory (KiB).
inline int BareWindowChild(int width, int height) {
    std::string error;
    hf::Window::Settings settings;
    settings.width = width, settings.height = height;
    auto window = hf::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "bench_render: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    window->Render();
    const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::printf("%.6f %ld\n", at, PeakRssKiB());
    return 0;
}

}  // namespace bench
