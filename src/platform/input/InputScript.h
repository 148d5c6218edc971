#pragma once
// Input scripts and recordings: one JSON object a line. A line is timed by "frame" (the frame it
// takes effect in; what recordings write) or "at" (seconds of real time since start-up; handier to
// write by hand). Lines play in file order. Blank lines and lines starting with '#' are skipped.
//
//   {"seed": 7, "screen": [1280, 720]}                          header of a recording (no time)
//   {"frame": 12, "touch": "down", "id": 0, "x": 640, "y": 200} also "move", "up", "cancel"
//   {"frame": 30, "key": "Space", "state": "down"}             "down" or "up"; without "state": a press
//   {"at": 1.5, "swipe": {"from": [640, 100], "to": [700, 600], "seconds": 0.25}}
//   {"at": 2, "tap": "ArcadeButton"}                           the on-screen centre of that widget
//   {"at": 2, "tap": "WatchButton", "wait": 30}                 as soon as that widget is on screen, up
//                                                              to 30 s of real time after 2 s; later
//                                                              lines wait for it
//   {"frame": 40, "stick": -0.5}                               gamepad stick, -1 left to 1 right
//   {"frame": 41, "stickY": 1}                                 and up and down, -1 down to 1 up
//   {"frame": 50, "text": "10.0.0.7"}                          text typed (what a text field receives)
//   {"frame": 90, "focus": "lost"}                             the window lost the focus; or "gained"
//   {"frame": 600, "end": true}                                the run ends after this frame
//   {"frame": 7, "dt": 0.0171}                                 how long frame 7 lasted (recordings of
//                                                              windowed runs: a headless replay takes it)
//   {"frame": 95, "record": "versus", "data": "..."}           text the game kept in frame 95 under a
//                                                              tag of its own (GameRecords.h)
#include "platform/input/Input.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

struct ScriptAction {
    enum class Kind { Event, KeyPress, Swipe, Tap, End };
    Kind kind = Kind::Event;
    int line = 0;
    std::optional<std::int64_t> frame;
    std::optional<double> at;
    InputEvent event;             // Event
    KeyCode key = KeyCode::None;  // KeyPress
    Vec2 from{0}, to{0};          // Swipe
    double seconds = 0;
    int id = 0;                  // Swipe, Tap
    std::string target;          // Tap: object name or path
    std::optional<double> wait;  // Tap: seconds it may wait for its widget to be on screen
};

// Text the game kept with the recording, under a tag of its own: the input layer only carries it.
struct GameRecord {
    std::int64_t frame = 0;
    int line = 0;
    std::string tag, data;
};

struct InputScript {
    std::optional<std::uint64_t> seed;
    std::optional<Vec2> screen;  // the recorded run's screen in pixels
    std::vector<ScriptAction> actions;
    std::vector<std::pair<std::int64_t, double>> frameTimes;  // in frame order
    std::vector<GameRecord> records;                          // in frame order
};

// False, with `error` naming the line ("line 4: ..."), when a line does not parse.
bool ParseInputScript(std::string_view text, InputScript& out, std::string& error);
// The same for a file; `error` names the file and the line.
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error);

// One recording line for an event applied in `frame`.
std::string FormatEventLine(std::int64_t frame, const InputEvent& event);
std::string FormatHeaderLine(std::uint64_t seed, int screenWidth, int screenHeight);
std::string FormatEndLine(std::int64_t frame);
std::string FormatFrameTimeLine(std::int64_t frame, double seconds);
std::string FormatRecordLine(std::int64_t frame, std::string_view tag, std::string_view data);

}  // namespace hf
