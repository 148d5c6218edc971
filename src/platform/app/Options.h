#pragma once
// What the command line asks for. Each field is one flag; `--help` and the README describe them.
#include <cstdint>
#include <optional>
#include <string>

namespace hf {

struct Options {
    bool headless = false;               // --headless: no window, no sound device, fixed frame time
    std::string scene;                   // --scene NAME|INDEX: the scene to start (default: build index 0)
    std::optional<std::int64_t> frames;  // --frames N: stop after N frames
    std::int64_t maxFrames = 216000;     // --max-frames N: the watchdog (exit 3, "timedOut")
    std::string report;                  // --report FILE|-: one JSON object when the run ends
    std::string dataDir;                 // --data-dir DIR: where the preference store lives
    std::optional<std::uint64_t> seed;   // --seed N: default 1 headless, the clock in a window
    bool fixedFrames = false;            // --fixed-frames: a window's frames advance 1/60 s each, as headless
    bool stateHash = false;              // --state-hash: the report's "stateHash", every frame's poses folded
    int width = 1280;                    // the screen in pixels (headless too)
    int height = 720;
};

}  // namespace hf
