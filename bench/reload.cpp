// Long play in a window: the main menu, an Arcade match and back, twenty times in one sitting, as a
// player who goes in and out of matches would. After each round, back in the menu, it prints the
// process's resident memory; what a scene made (meshes, pictures, GL objects, sounds) must go with
// the scene, so the figures stay flat after the first round has painted and compiled what is kept.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/bench_reload
//   SDL_VIDEODRIVER=offscreen build/bench/bench/bench_reload
// HOOPFIRE_BENCH_ROUNDS=N plays N rounds (default 20).
#include "content/Content.h"
#include "platform/app/Options.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Window.h"
#include "state/GameModes.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace hf;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMenuFrames = 60;    // the menu drawn for a second
constexpr int kMatchFrames = 240;  // the match's intro and a few seconds of play

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Least-squares slope of the figures from `from` on, in KiB a round.
double Slope(const std::vector<long>& kib, std::size_t from) {
    const double n = static_cast<double>(kib.size() - from);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = from; i < kib.size(); ++i) {
        const double x = static_cast<double>(i), y = static_cast<double>(kib[i]);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d != 0 ? (n * sxy - sx * sy) / d : 0;
}
}  // namespace

int main() {
    const char* roundsEnv = std::getenv("HOOPFIRE_BENCH_ROUNDS");
    const int rounds = roundsEnv ? std::max(3, std::atoi(roundsEnv)) : 20;
    content::RegisterAll();
    if (!Window::DisplayAvailable()) {
        std::printf("bench_reload: skipped, no display (run it under xvfb-run or with SDL_VIDEODRIVER=offscreen)\n");
        return 0;
    }
    std::string error;
    Window::Settings settings;
    settings.vsync = false;
    auto window = Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "bench_reload: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    std::printf("window %dx%d, %d rounds of menu and Arcade match\n", window->drawableWidth(), window->drawableHeight(), rounds);
    Prefs::Use(PrefStore::InMemory());
    UserPrefs::SetInt(PrefKey::Tutorial, 1);

    std::vector<long> kib;
    {
        Engine engine;
        engine.AddSystem(window.get());
        Options options;
        content::InstallSystems(engine, options);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) engine.Frame(kFrame);
        };
        for (int round = 0; round < rounds; ++round) {
            engine.scenes().LoadNow("MainMenu");
            frames(kMenuFrames);
            Setting::currentMode = GameModes::Arcade;
            engine.scenes().LoadNow("GameScene");
            frames(kMatchFrames);
            engine.scenes().LoadNow("MainMenu");
            frames(kMenuFrames);
            kib.push_back(ResidentKiB());
            std::printf("round %2d: %7.1f MiB resident\n", round + 1, static_cast<double>(kib.back()) / 1024);
            std::fflush(stdout);
        }
        content::UninstallSystems(engine);
    }
    // The first round paints and compiles what every later round reuses: the slope starts after it.
    const double slope = Slope(kib, 1);
    std::printf("slope from round 2 on: %+.1f KiB a round (%+.1f MiB over %d rounds)\n", slope, slope * (rounds - 1) / 1024, rounds - 1);
    return 0;
}
