#pragma once
// The application: start-up, the main loop (windowed on the real clock, or headless at a fixed frame
// time), the end of a run and its report.
#include "platform/app/Options.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hf {

class Engine;

// What the application runs: the game hands these to Main, so that the engine never names it.
struct GameModule {
    // Scenes, layers, resources and flags. Called once, before the command line is read (which checks
    // --scene against the registered scenes).
    std::function<void()> registerAll;
    // A run that asked for a window finds no display and goes on headless. The game may make it
    // something of its own and say so in one line on stderr (true), or leave it a plain headless run
    // of what the command line asked for (false).
    std::function<bool(Options&)> withoutDisplay;
    // Before the window opens, for a run that will open one (work that can overlap the opening).
    std::function<void(const Options&)> prepareLaunch;
    // The window did not open after all: what prepareLaunch started is stopped before the run ends.
    std::function<void()> cancelLaunch;
    // The systems of one run, added to the engine after the window; and taken out again at the end.
    std::function<void(Engine&, const Options&)> installSystems;
    std::function<void(Engine&)> uninstallSystems;
};

class Application {
public:
    // The whole program: parse, run, report. Returns the exit status.
    static int Main(int argc, const char* const* argv, const GameModule& game);

    // Asked by the game: the player quits (the window closes; a headless run ends).
    static void Quit();
    // Asked by a run condition (--until, a finished demo): end after this frame, with exit status
    // `status` (0: done; a run that could not do what it was asked, such as a hosted match nobody
    // joined, ends with its own). The report names the reason as endReason.
    static void EndRun(std::string reason, int status = 0);
    static bool isHeadless() { return headless_; }
    static const Options& options() { return options_; }

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int qualityLevel() { return qualityLevel_; }
    // The seed of the game's random numbers in this run (--seed, or the default below).
    static std::uint64_t seed() { return seed_; }
    // The seed a run takes when --seed is not given (an input recording carries the seed it was
    // made with, so that replaying it repeats the run); nullopt restores the usual default.
    static void SetDefaultSeed(std::optional<std::uint64_t> seed) { defaultSeed_ = seed; }
    // The real time the current frame lasted, exactly as the engine was given it.
    static double lastFrameSeconds() { return lastFrameSeconds_; }
    // Headless runs: the length of frame N, when the source has one (a recording of a windowed run
    // replays its frame times); otherwise the fixed 1/60 s.
    using FrameTimeSource = std::function<std::optional<double>(std::int64_t frame)>;
    static void SetFrameTimeSource(FrameTimeSource source) { frameTimeSource_ = std::move(source); }
    static void SetQualityLevel(int level) { qualityLevel_ = level; }

    // Parts of the game add their fields to the report; each is called once, when the run ends.
    using ReportWriter = std::function<void(nlohmann::json&)>;
    static void AddReportWriter(std::string owner, ReportWriter writer);
    static void RemoveReportWriter(const std::string& owner);

    // Runs before the first frame and after the start scene is loaded (run conditions, autoplay).
    using StartHook = std::function<void()>;
    static void AddStartHook(StartHook hook);
    // Runs when the run ends, before the engine goes (a screenshot of the last frame).
    using EndHook = std::function<void()>;
    static void AddEndHook(EndHook hook);

    // A command that does its work instead of a run (--dump-prefs, --export-sounds): called after the
    // command line is read; a value ends the program with that exit status, nullopt lets the run go on.
    using Command = std::function<std::optional<int>(const Options&)>;
    static void AddCommand(std::string owner, Command command);

private:
    static inline bool headless_ = false;
    static inline Options options_;
    static inline int targetFrameRate_ = 60;
    static inline int qualityLevel_ = 2;
    static inline std::uint64_t seed_ = 1;
    static inline std::optional<std::uint64_t> defaultSeed_;
    static inline double lastFrameSeconds_ = 0;
    static inline FrameTimeSource frameTimeSource_;
};

}  // namespace hf
