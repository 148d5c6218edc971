// Frame cost in a real window: the arena with the shooter, a ball in flight with fire and a trail,
// against a window that only clears and presents, in the same run and the same window. Also the
// memory the scene adds and the start-up cost of a first drawn frame.
//
//   xvfb-run -s "-screen 0 1280x720x24" build/bench/bench/bench_render
//   SDL_VIDEODRIVER=offscreen build/bench/bench/bench_render
// Two cores of a software GPU, as the goals are set:
//   LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/bench_render
// HOOPFIRE_BENCH_SIZE=1920x1080 sets the window's size (default 1280x720) for every part;
// HOOPFIRE_BENCH_PARTS=arena,scenes,launch picks the parts (default all three):
//   arena   the arena above, in this process, and the memory it adds;
//   scenes  every scene a player sees (main menu, match, pause, results, the ball and arena store
//           pages), each played by the game in a window of its own with --fixed-frames (no frame
//           limiter), timed between two presented frames, and the peak memory of the match against
//           a bare window (SDL, a GL context, one cleared frame);
//   launch  launch to the first presented frame against the bare window's.
// On two cores of a software GPU at full HD, as the performance goals are set:
//   LP_NUM_THREADS=2 HOOPFIRE_BENCH_SIZE=1920x1080 taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench/bench_render
// HOOPFIRE_QUALITY=0|1|2 picks the quality level of the arena part (the scenes play at the game's
// own default, as a player's first start does). The launch figures run the game with
// --data-dir /tmp/hoopfire-bench/SCENE: a first start finds it empty and paints every picture, a warm
// start reads back what the first one kept.
//
// The scene's peak memory on Mesa's software GPU depends on its on-disk shader cache
// (~/.cache/mesa_shader_cache, or MESA_SHADER_CACHE_DIR), which every run on the machine shares:
// once any earlier run has compiled this scene's programs and their variants, they are read back
// and the optimiser and code generator never run, about 6.5 MiB lower at the peak. Compare
// binaries with the same cache state: MESA_SHADER_CACHE_DISABLE=true gives the figure of a first
// start on a fresh machine, every time; with the cache on, run a new binary once before its
// figures count.
#include "content/Content.h"
#include "content/art/Art.h"
#include "content/art/Balls.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "SceneRuns.h"

#include <nlohmann/json.hpp>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace hf;
using Clock = std::chrono::steady_clock;

namespace {

using bench::PeakRssKiB;

struct Figures {
    double fps, meanMs, p99Ms, medianMs;
    int late;      // frames that missed a 60 Hz display's 16.7 ms
    double cpuMs;  // processor time a frame took on all of the process's threads (the driver's too)
};

// Less noisy than the wall clock on a busy machine: time the process's threads spent running.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class Step> Figures Measure(int frames, Step step) {
    std::vector<double> ms;
    ms.reserve(frames);
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuMs();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        step(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const double total = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuMs = (ProcessCpuMs() - cpuStart) / frames;
    if (const char* dump = std::getenv("HOOPFIRE_FRAME_TIMES")) {
        std::ofstream out(dump);
        for (double m : ms) out << m << "\n";
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[static_cast<std::size_t>(std::min<double>(sorted.size() - 1, std::ceil(sorted.size() * 0.99) - 1))];
    const int late = static_cast<int>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 1000.0 / 60; }));
    return {frames / total, total * 1000 / frames, p99, sorted[sorted.size() / 2], late, cpuMs};
}

// A ball flying from the shooter's hands to the rim and back again, with fire and a trail.
void AddFlyingBall(GameObject*& ball) {
    ball = GameObject::Create("Ball");
    ball->AddComponent<MeshRenderer>(content::BallMesh(), content::BallMaterial(0));
    auto* fire = ball->AddComponent<ParticleSystem>();
    fire->rateOverTime = 120;
    fire->startLifetime = 0.6f;
    fire->startSpeed = {0.3f, 0.8f};
    fire->startSize = {0.18f, 0.32f};
    fire->endSizeFactor = 0.3f;
    fire->coneAngle = 25;
    fire->startColor = {1.0f, 0.6f, 0.2f, 1};
    fire->endColor = {0.8f, 0.1f, 0.0f, 0};
    fire->gravity = {0, 1.5f, 0};
    fire->material->SetColor("_TintColor", Vec4(0.5f));
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.4f;
    trail->startWidth = 0.22f;
    trail->sharedMaterial->SetColor("_TintColor", Vec4(0.4f, 0.25f, 0, 0.6f));
}

struct Launch {
    double firstFrameMs = -1;  // from the launch to the first frame on the screen
    double exitMs = -1;        // from the launch to the end of the process
};

// One start of the game in `scene`, drawing one frame, with its store and paint cache in `dataDir`.
// The game says when its first frame was presented on the monotonic clock, which this process
// shares: the launch's own cost (loading, linking) counts, the tear-down after the frame does not.
Launch LaunchOnce(const std::string& exe, const std::string& scene, const std::filesystem::path& dataDir, const std::string& size) {
    const auto reportFile = dataDir / "launch-report.json";
    const std::string cmd = "\"" + exe + "\" --scene " + scene + " --frames 1 --window-size " + size + " --data-dir \"" + dataDir.string() +
                            "\" --report \"" + reportFile.string() + "\" >/dev/null 2>&1";
    const auto t0 = Clock::now();
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "bench_render: %s failed\n", cmd.c_str());
        return {};
    }
    Launch l;
    l.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    try {
        std::ifstream in(reportFile);
        const auto report = nlohmann::json::parse(in);
        const double presented = report.at("firstFrameAt").get<double>();
        l.firstFrameMs = (presented - std::chrono::duration<double>(t0.time_since_epoch()).count()) * 1000;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_render: no first frame in the report of %s: %s\n", scene.c_str(), e.what());
    }
    return l;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct LaunchFigures {
    Launch firstStart;  // nothing kept from an earlier run: every picture is painted
    Launch warmStart;   // the pictures an earlier run painted are read back
};

// Medians of several rounds; in each round every scene starts once with an empty data folder (a
// first start) and twice more with what that start kept (warm starts). The scenes take turns, so
// that a busy moment of the machine falls on all of them alike rather than on one.
std::vector<LaunchFigures> MeasureLaunches(const std::string& exe, const std::vector<std::string>& scenes, const std::string& size) {
    constexpr int kRounds = 7, kWarmPerRound = 2;
    const std::filesystem::path base = "/tmp/hoopfire-bench";
    std::vector<std::vector<double>> firstFrame(scenes.size()), firstExit(scenes.size()), warmFrame(scenes.size()), warmExit(scenes.size());
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t s = 0; s < scenes.size(); ++s) {
            const auto dir = base / scenes[s];
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            for (int i = 0; i <= kWarmPerRound; ++i) {
                const Launch l = LaunchOnce(exe, scenes[s], dir, size);
                if (l.firstFrameMs < 0) return {};
                (i == 0 ? firstFrame : warmFrame)[s].push_back(l.firstFrameMs);
                (i == 0 ? firstExit : warmExit)[s].push_back(l.exitMs);
            }
        }
    std::vector<LaunchFigures> figures;
    for (std::size_t s = 0; s < scenes.size(); ++s)
        figures.push_back({{Median(firstFrame[s]), Median(firstExit[s])}, {Median(warmFrame[s]), Median(warmExit[s])}});
    return figures;
}

// The arena with a ball on fire in flight, in this process, against the same window only cleared.
void MeasureArena(int width, int height, int frames) {
    std::string error;
    Window::Settings settings;
    settings.width = width, settings.height = height;
    settings.vsync = false;  // measure the work, not the display's refresh
    // HOOPFIRE_BENCH_FULLSCREEN=1 opens the window at the default size and then makes it full
    // screen, for holding against a window made at the screen's size from the start.
    const bool thenFullscreen = std::getenv("HOOPFIRE_BENCH_FULLSCREEN") && std::string(std::getenv("HOOPFIRE_BENCH_FULLSCREEN")) == "1";
    if (thenFullscreen) settings = Window::Settings{}, settings.vsync = false;
    auto window = Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "bench_render: cannot open a window: %s\n", error.c_str());
        return;
    }
    if (thenFullscreen) window->SetFullscreen(true);
    std::printf("arena window %dx%d%s\n", window->drawableWidth(), window->drawableHeight(), thenFullscreen ? " (made full screen)" : "");

    Figures clear{}, scene{};
    long clearRss = 0, sceneRss = 0;
    // Where the scene's memory comes from: the peak after each step of setting it up.
    long rendererRss = 0, loadedRss = 0, firstFrameRss = 0, warmRss = 0;
    {
        Engine engine;
        engine.AddSystem(window.get());
        clear = Measure(frames, [&](int) { engine.Frame(1.0 / 60); });
        clearRss = PeakRssKiB();
    }
    {
        Engine engine;
        engine.AddSystem(window.get());
        Renderer renderer(*window);
        engine.AddSystem(&renderer);
        rendererRss = PeakRssKiB();
        engine.scenes().LoadNow("ArenaPreview1");
        GameObject* ball = nullptr;
        AddFlyingBall(ball);
        loadedRss = PeakRssKiB();
        const Vec3 from{0.3f, 2.4f, -4.6f}, to{0, 3.3f, -0.1f};
        // The first frame paints the arena's pictures and uploads everything: counted on its own.
        const auto first = Clock::now();
        engine.Frame(1.0 / 60);
        std::printf("first scene frame (painting and uploads): %.0f ms\n",
                    std::chrono::duration<double, std::milli>(Clock::now() - first).count());
        std::printf("scene drawn at %.2f of the window's size\n", renderer.sceneScale());
        firstFrameRss = PeakRssKiB();
        for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
        warmRss = PeakRssKiB();
        // Under `valgrind --tool=callgrind --instr-atstart=no` only the measured frames are counted,
        // on every thread (the rasteriser's too): a repeatable figure where the clock is noisy.
        CALLGRIND_START_INSTRUMENTATION;
        scene = Measure(frames, [&](int i) {
            const float t = static_cast<float>(i % 72) / 72.0f;  // one flight every 1.2 s
            Vec3 p = from + (to - from) * t;
            p.y += 2.2f * std::sin(t * 3.14159f);
            ball->transform().SetPosition(p);
            engine.Frame(1.0 / 60);
        });
        CALLGRIND_STOP_INSTRUMENTATION;
        sceneRss = PeakRssKiB();
        const auto& s = renderer.lastFrame();
        std::printf("scene: %d draw calls, %d shadow casters, %d culled, %d particles\n", s.drawCalls, s.shadowCasters, s.culled,
                    s.particles);
    }

    std::printf("clear and present : %7.1f fps, mean %6.2f ms, p99 %6.2f ms\n", clear.fps, clear.meanMs, clear.p99Ms);
    std::printf("arena, ball, fire : %7.1f fps, mean %6.2f ms, p99 %6.2f ms (%.2fx the clear frame)\n", scene.fps, scene.meanMs,
                scene.p99Ms, scene.meanMs / clear.meanMs);
    std::printf("arena frames      : median %.2f ms, %d of %d over 16.7 ms; %.2f ms of processor time a frame (clear: %.2f)\n",
                scene.medianMs, scene.late, frames, scene.cpuMs, clear.cpuMs);
    // To a tenth: whole MiB cut off towards zero would read +40 for anything up to 40.99.
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
    std::printf("peak memory       : %.1f MiB with the clear window, %.1f MiB with the scene (%+.1f MiB)\n", mib(clearRss), mib(sceneRss),
                mib(sceneRss - clearRss));
    std::printf(
        "  of which        : renderer %+.1f, scene loaded %+.1f, first frame %+.1f, next 30 frames %+.1f, measured frames %+.1f MiB\n",
        mib(rendererRss - clearRss), mib(loadedRss - rendererRss), mib(firstFrameRss - loadedRss), mib(warmRss - firstFrameRss),
        mib(sceneRss - warmRss));
}

// Figures of each scene a player sees, from the children's files.
struct SceneFigures {
    double meanMs = -1, p99Ms = -1;
    int late = 0, frames = 0;
    long peakKiB = 0;
};

SceneFigures PlayScene(const std::string& self, const bench::SceneCase& c, const std::string& size) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("hoopfire-bench-scene-" + std::to_string(getpid()));
    const std::string cmd = "\"" + self + "\" --play-scene \"" + c.name + "\" --size " + size + " --out \"" + out.string() +
                            "\" >/dev/null 2>&1";
    SceneFigures f;
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "bench_render: the %s run failed (%s)\n", c.name, cmd.c_str());
        return f;
    }
    std::ifstream in(out);
    in >> f.peakKiB;
    std::vector<double> ms;
    for (double m; in >> m;) ms.push_back(m);
    std::filesystem::remove(out);
    if (ms.empty()) return f;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double m : ms) sum += m;
    f.meanMs = sum / static_cast<double>(ms.size());
    f.p99Ms = sorted[static_cast<std::size_t>(std::min<double>(sorted.size() - 1, std::ceil(sorted.size() * 0.99) - 1))];
    f.late = static_cast<int>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 1000.0 / 60; }));
    f.frames = static_cast<int>(ms.size());
    return f;
}

struct BareWindow {
    double launchMs = -1;  // median, launch to the cleared frame presented
    long peakKiB = 0;
};

BareWindow MeasureBareWindow(const std::string& self, const std::string& size, int rounds) {
    std::vector<double> launches;
    BareWindow b;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = Clock::now();
        FILE* p = popen(("\"" + self + "\" --bare-window " + size + " 2>/dev/null").c_str(), "r");
        if (!p) break;
        double at = 0;
        long kib = 0;
        const bool read = std::fscanf(p, "%lf %ld", &at, &kib) == 2;
        pclose(p);
        if (!read) break;
        launches.push_back((at - std::chrono::duration<double>(t0.time_since_epoch()).count()) * 1000);
        b.peakKiB = std::max(b.peakKiB, kib);
    }
    b.launchMs = Median(launches);
    return b;
}

bool WantPart(const char* part) {
    const char* parts = std::getenv("HOOPFIRE_BENCH_PARTS");
    return !parts || std::string(parts).find(part) != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    // HOOPFIRE_SCENE_SCALE=1 draws the scene at the window's size even on a software GPU.
    if (const char* scale = std::getenv("HOOPFIRE_SCENE_SCALE")) Renderer::SetSceneScale(static_cast<float>(std::atof(scale)));
    const std::string self = argv[0];
    const std::string size = std::getenv("HOOPFIRE_BENCH_SIZE") ? std::getenv("HOOPFIRE_BENCH_SIZE") : "1280x720";
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "bench_render: HOOPFIRE_BENCH_SIZE is WIDTHxHEIGHT, not \"%s\"\n", size.c_str());
        return 2;
    }
    // The children this program starts to play one scene each, and the bare window.
    if (argc == 7 && std::string(argv[1]) == "--play-scene") {
        for (const auto& c : bench::SceneCases())
            if (c.name == std::string(argv[2])) return bench::PlaySceneChild(c, argv[4], argv[6]);
        return 2;
    }
    if (argc == 3 && std::string(argv[1]) == "--bare-window") {
        std::sscanf(argv[2], "%dx%d", &width, &height);
        return bench::BareWindowChild(width, height);
    }

    // HOOPFIRE_BENCH_FRAMES=N measures N frames (a run under callgrind wants fewer).
    const char* framesEnv = std::getenv("HOOPFIRE_BENCH_FRAMES");
    const int frames = framesEnv ? std::max(1, std::atoi(framesEnv)) : 600;
    if (const char* q = std::getenv("HOOPFIRE_QUALITY")) Application::SetQualityLevel(std::atoi(q));
    std::printf("quality %d (the arena part)\n", Application::qualityLevel());
    const char* noShaderCache = std::getenv("MESA_SHADER_CACHE_DISABLE");
    const bool shaderCacheOff = noShaderCache && (std::string(noShaderCache) == "true" || std::string(noShaderCache) == "1");
    std::printf("shader cache %s\n",
                shaderCacheOff ? "off: every program is compiled" : "on: programs an earlier run compiled are read back");
    content::RegisterAll();
    if (!Window::DisplayAvailable()) {
        std::printf("bench_render: skipped, no display (run it under xvfb-run or with SDL_VIDEODRIVER=offscreen)\n");
        return 0;
    }
    std::printf("window %s\n", size.c_str());
    if (WantPart("arena")) MeasureArena(width, height, frames);

    const BareWindow bare = WantPart("scenes") || WantPart("launch") ? MeasureBareWindow(self, size, 7) : BareWindow{};
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
    if (WantPart("scenes")) {
        std::printf("scenes, played by the game with --fixed-frames; the interval between two presented frames:\n");
        long matchPeak = 0;
        for (const auto& c : bench::SceneCases()) {
            const SceneFigures f = PlayScene(self, c, size);
            std::printf("  %-12s: mean %6.2f ms, p99 %6.2f ms, %3d of %3d over 16.7 ms; peak memory %.1f MiB\n", c.name, f.meanMs, f.p99Ms,
                        f.late, f.frames, mib(f.peakKiB));
            if (std::string(c.name) == "match") matchPeak = f.peakKiB;
        }
        std::printf("peak memory of a windowed match: %.1f MiB, the bare window %.1f MiB (%+.1f MiB)\n", mib(matchPeak), mib(bare.peakKiB),
                    mib(matchPeak - bare.peakKiB));
    }

    const std::filesystem::path exe = std::filesystem::path(argv[0]).parent_path() / ".." / "hoopfire";
    if (WantPart("launch") && std::filesystem::exists(exe)) {
        std::printf("launch to first frame (medians of 7 rounds; warm: the paint cache of an earlier start kept, first: none):\n");
        std::printf("  %-12s: %4.0f ms\n", "bare window", bare.launchMs);
        const std::vector<std::string> scenes = {"Empty", "MainMenu", "ArenaPreview1", "GameScene"};
        const char* names[] = {"empty stage", "main menu", "an arena", "GameScene"};
        const std::vector<LaunchFigures> f = MeasureLaunches(exe.string(), scenes, size);
        for (std::size_t s = 0; s < f.size(); ++s)
            std::printf("  %-12s: warm %4.0f ms (%.2fx the bare window), first start %4.0f ms (%.2fx); exit after %4.0f / %4.0f ms\n",
                        names[s], f[s].warmStart.firstFrameMs, f[s].warmStart.firstFrameMs / bare.launchMs, f[s].firstStart.firstFrameMs,
                        f[s].firstStart.firstFrameMs / bare.launchMs, f[s].warmStart.exitMs, f[s].firstStart.exitMs);
    }
    return 0;
}
