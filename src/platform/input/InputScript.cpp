/*
 * Turns script text, one JSON object a line, into an InputScript, and formats the lines a
 * recording is made of. LoadInputScript reads the file and hands its text to ParseInputScript,
 * which gives each line to ParseLine. That fills an action to be played or, for header, frame time
 * and record lines, the script itself. Errors travel up as text, with the line number and then the
 * path put in front. The Format functions write the fields ParseLine reads, so a change to one
 * side needs the same change on the other.
 */
#include "platform/input/InputScript.h"

#include "platform/input/GameRecords.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hf {
namespace {

using nlohmann::json;

// Shortest text that reads back as the same float, so a recording replays bit for bit.
std::string Num(float v) { return fmt::format("{}", v); }

// The largest position, stick value or length a script may give: far beyond any screen, and well
// within a float, so that no number of a script reaches the game as an infinity.
constexpr double kLargestNumber = 1e6;
// The most text one line may type: far more than a frame of typing, little enough to hold.
constexpr std::size_t kLongestText = 256;
// The largest screen a recording may say it was made on, in pixels a side.
constexpr float kLargestScreen = 16384;

// Compared as a double, before any narrowing: 1e300 is refused here, where a float would have made
// it an infinity.
bool InRange(const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= kLargestNumber; }

// `out` is written only on success, so a caller's default survives a failed read.
bool ReadNumber(const json& j, const char* field, float& out, std::string& error) {
    if (!j.contains(field)) {
        error = fmt::format("\"{}\" is missing", field);
        return false;
    }
    if (!j[field].is_number()) {
        error = fmt::format("\"{}\" must be a number", field);
        return false;
    }
    if (!InRange(j[field])) {
        error = fmt::format("\"{}\" must be from -{} to {}", field, kLargestNumber, kLargestNumber);
        return false;
    }
    out = j[field].get<float>();
    return true;
}

bool ReadPoint(const json& j, const char* field, Vec2& out, std::string& error) {
    // The order matters: the size is known to be 2 before the elements are indexed, as indexing a
    // const array past its end is undefined.
    if (!j.contains(field) || !j[field].is_array() || j[field].size() != 2 || !j[field][0].is_number() || !j[field][1].is_number()) {
        error = fmt::format("\"{}\" must be [x, y]", field);
        return false;
    }
    if (!InRange(j[field][0]) || !InRange(j[field][1])) {
        error = fmt::format("\"{}\" must be [x, y] from -{} to {}", field, kLargestNumber, kLargestNumber);
        return false;
    }
    out = {j[field][0].get<float>(), j[field][1].get<float>()};
    return true;
}

bool ReadId(const json& j, int& id, std::string& error) {
    // The id is optional: without one the caller's default stays.
    if (!j.contains("id")) return true;
    // Read wide: a 32-bit read would take 4294967299 for 3.
    const json& v = j["id"];
    // The JSON parser stores whole numbers without a minus sign as unsigned, the others as signed.
    // So 7 passes by the first test, -1 fails the second, and 3.0 is a float and fails both.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= 9
                                             : v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 9;
    if (!fits) {
        error = "\"id\" must be a whole number from 0 to 9";
        return false;
    }
    id = j["id"].get<int>();
    return true;
}

// Reads one line into `a` or, for "seed", "dt" and "record", into `script`. True therefore does
// not mean that there is an action to play. Every false return must set `error`, since the caller
// recognises a bad line by its message. `a.line` has to be set before the call, because a record
// keeps it.
bool ParseLine(const json& j, ScriptAction& a, InputScript& script, std::string& error) {
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    static const char* known[] = {"frame", "at",   "touch",  "id", "x",    "y",      "key",  "state", "swipe", "tap",   "stick",
                                  "end",   "seed", "screen", "dt", "wait", "record", "data", "text",  "focus", "stickY"};
    // A misspelt field is an error rather than being ignored. Only the names at the top level are
    // checked: a known field that the line's kind has no use for, such as "id" beside "key",
    // passes unread.
    for (const auto& [field, value] : j.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || field == k;
        if (!ok) {
            error = fmt::format("unknown field \"{}\"", field);
            return false;
        }
    }
    // The header is handled before the time is asked for, as it has none.
    if (j.contains("seed")) {
        if (!j["seed"].is_number_unsigned()) {
            error = "\"seed\" must be a whole number of 0 or more";
            return false;
        }
        if (j.contains("frame") || j.contains("at")) {
            error = "the header line with \"seed\" has no time";
            return false;
        }
        script.seed = j["seed"].get<std::uint64_t>();
        if (j.contains("screen")) {
            Vec2 size{0};
            if (!ReadPoint(j, "screen", size, error)) return false;
            // ReadPoint lets through anything up to a million either way, so zero, negative and
            // oversized screens are turned away here.
            if (size.x < 1 || size.y < 1 || size.x > kLargestScreen || size.y > kLargestScreen) {
                error = fmt::format("\"screen\" must be from [1, 1] to [{}, {}]", kLargestScreen, kLargestScreen);
                return false;
            }
            script.screen = size;
        }
        return true;
    }
    // Equal means both or neither, and both cases are errors.
    if (j.contains("frame") == j.contains("at")) {
        error = "give the time as one of \"frame\" or \"at\"";
        return false;
    }
    if (j.contains("frame")) {
        // A number of 2^63 or more turns negative when read as a signed 64-bit value, so it is
        // refused along with -1.
        if (!j["frame"].is_number_integer() || j["frame"].get<std::int64_t>() < 0) {
            error = "\"frame\" must be a whole number of 0 or more";
            return false;
        }
        a.frame = j["frame"].get<std::int64_t>();
    } else {
        if (!j["at"].is_number() || j["at"].get<double>() < 0) {
            error = "\"at\" must be a number of seconds, 0 or more";
            return false;
        }
        a.at = j["at"].get<double>();
    }
    if (j.contains("data") && !j.contains("record")) {
        error = "\"data\" belongs to a \"record\" line";
        return false;
    }
    if (j.contains("wait") && !j.contains("tap")) {
        error = "\"wait\" belongs to a \"tap\" line";
        return false;
    }
    // Exactly one kind a line: {"frame": 3, "tap": "A", "key": "Space"} counts 2 and is refused, a
    // line with only a time counts 0. Fields that go with a kind ("id", "state", "wait", "data")
    // are not counted. A new kind needs its name here and in `known`, and a branch of its own
    // before the last one.
    int kinds = 0;
    for (const char* k : {"touch", "key", "swipe", "tap", "stick", "stickY", "focus", "end", "dt", "record", "text"})
        kinds += j.contains(k) ? 1 : 0;
    if (kinds != 1) {
        error =
            "say what happens with one of \"touch\", \"key\", \"swipe\", \"tap\", \"stick\", \"stickY\", \"text\", \"focus\", \"end\", "
            "\"dt\" or "
            "\"record\"";
        return false;
    }
    if (j.contains("record")) {
        const json& tag = j["record"];
        // Without "data" this is a JSON null, which fails the string test below like any other
        // wrong type.
        const json& data = j.contains("data") ? j["data"] : json();
        // The type is tested before the text is taken, since get throws on a value that is not a
        // string. A line timed with "at" is refused, because a record is stored by its frame.
        if (!a.frame || !tag.is_string() || !GameRecords::ValidTag(tag.get<std::string>())) {
            error = fmt::format("\"record\" must be a tag of 1 to {} letters a-z, digits and '-', on a line with \"frame\"",
                                GameRecords::kLongestTag);
            return false;
        }
        if (!data.is_string() || data.get<std::string>().size() > GameRecords::kLongestData) {
            error = fmt::format("a record's \"data\" must be a text of at most {} bytes", GameRecords::kLongestData);
            return false;
        }
        // Several records may share a frame: 120, 120, 125 is in order, 125, 120 is not.
        if (!script.records.empty() && script.records.back().frame > *a.frame) {
            error = "records must come in frame order";
            return false;
        }
        script.records.push_back({*a.frame, a.line, tag.get<std::string>(), data.get<std::string>()});
        a.kind = ScriptAction::Kind::End;  // not played: the caller drops it
        a.line = -1;
        return true;
    }
    if (j.contains("dt")) {
        if (!a.frame || !j["dt"].is_number() || j["dt"].get<double>() <= 0 || j["dt"].get<double>() > 1) {
            error = "\"dt\" must be a frame's length in seconds (above 0, at most 1) on a line with \"frame\"";
            return false;
        }
        // Stricter than for records: a frame has one length, so a repeated frame is refused as
        // well.
        if (!script.frameTimes.empty() && script.frameTimes.back().first >= *a.frame) {
            error = "frame times must come in increasing frames";
            return false;
        }
        script.frameTimes.emplace_back(*a.frame, j["dt"].get<double>());
        a.kind = ScriptAction::Kind::End;  // not played: the caller drops it
        a.line = -1;
        return true;
    }
    if (j.contains("touch")) {
        // A value that is not a string becomes an empty phase and ends in the error of the last
        // branch.
        const std::string phase = j["touch"].is_string() ? j["touch"].get<std::string>() : "";
        using T = InputEvent::Type;
        a.kind = ScriptAction::Kind::Event;
        if (phase == "down")
            a.event.type = T::TouchDown;
        else if (phase == "move")
            a.event.type = T::TouchMove;
        else if (phase == "up")
            a.event.type = T::TouchUp;
        else if (phase == "cancel")
            a.event.type = T::TouchCancel;
        else {
            error = "\"touch\" must be \"down\", \"move\", \"up\" or \"cancel\"";
            return false;
        }
        // Stops at the first field that fails, so that `error` tells of that one. "x" and "y" are
        // required, "id" is not.
        return ReadId(j, a.event.id, error) && ReadNumber(j, "x", a.event.position.x, error) &&
               ReadNumber(j, "y", a.event.position.y, error);
    }
    if (j.contains("key")) {
        const auto key = j["key"].is_string() ? KeyFromName(j["key"].get<std::string>()) : std::nullopt;
        if (!key) {
            error = "\"key\" must name a key (Back, Space, Return, Left, Right, Up, Down, GamepadA, Backspace)";
            return false;
        }
        // Without "state" the line is a whole key press, a kind of its own; with it, a single down
        // or up event.
        if (!j.contains("state")) {
            a.kind = ScriptAction::Kind::KeyPress;
            a.key = *key;
            return true;
        }
        const std::string state = j["state"].is_string() ? j["state"].get<std::string>() : "";
        if (state != "down" && state != "up") {
            error = "\"state\" must be \"down\" or \"up\"";
            return false;
        }
        a.kind = ScriptAction::Kind::Event;
        a.event.type = state == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        a.event.key = *key;
        return true;
    }
    if (j.contains("swipe")) {
        const json& s = j["swipe"];
        a.kind = ScriptAction::Kind::Swipe;
        if (!s.is_object()) {
            error = "\"swipe\" must be {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}";
            return false;
        }
        float seconds = 0;
        if (!ReadPoint(s, "from", a.from, error) || !ReadPoint(s, "to", a.to, error) || !ReadNumber(s, "seconds", seconds, error))
            return false;
        // Tested after narrowing to float: a length too small for one, such as 1e-60, has become 0
        // and is refused too.
        if (seconds <= 0) {
            error = "\"seconds\" of a swipe must be above 0";
            return false;
        }
        a.seconds = seconds;
        // The id stands beside "swipe" on the line, not inside its object.
        return ReadId(j, a.id, error);
    }
    if (j.contains("tap")) {
        if (!j["tap"].is_string() || j["tap"].get<std::string>().empty()) {
            error = "\"tap\" must name an object";
            return false;
        }
        a.kind = ScriptAction::Kind::Tap;
        // Only the name is stored: whether such an object exists is not known while parsing.
        a.target = j["tap"].get<std::string>();
        if (j.contains("wait")) {
            if (!j["wait"].is_number() || !(j["wait"].get<double>() >= 0) || j["wait"].get<double>() > 3600) {
                error = "\"wait\" must be a number of seconds from 0 to 3600";
                return false;
            }
            a.wait = j["wait"].get<double>();
        }
        return ReadId(j, a.id, error);
    }
    if (j.contains("text")) {
        // The size counts bytes, not characters: an accented letter of two bytes counts twice.
        // Empty text is refused here, as Input would drop the event anyway.
        if (!j["text"].is_string() || j["text"].get<std::string>().empty() || j["text"].get<std::string>().size() > kLongestText) {
            error = fmt::format("\"text\" must be what was typed: from 1 to {} bytes of UTF-8", kLongestText);
            return false;
        }
        a.kind = ScriptAction::Kind::Event;
        a.event.type = InputEvent::Type::Text;
        a.event.text = j["text"].get<std::string>();
        return true;
    }
    if (j.contains("stick")) {
        a.kind = ScriptAction::Kind::Event;
        a.event.type = InputEvent::Type::StickX;
        // Values beyond -1 to 1 are let through, as Input clamps them when the event is applied: 5
        // acts as 1.
        return ReadNumber(j, "stick", a.event.value, error);
    }
    if (j.contains("stickY")) {
        a.kind = ScriptAction::Kind::Event;
        a.event.type = InputEvent::Type::StickY;
        return ReadNumber(j, "stickY", a.event.value, error);
    }
    if (j.contains("focus")) {
        // A JSON value of another type compares unequal to a string, so this needs no type test
        // first.
        if (j["focus"] != "lost" && j["focus"] != "gained") {
            error = "\"focus\" must be \"lost\" or \"gained\"";
            return false;
        }
        a.kind = ScriptAction::Kind::Event;
        a.event.type = InputEvent::Type::Focus;
        a.event.value = j["focus"] == "gained" ? 1.0f : 0.0f;
        return true;
    }
    // Only "end" is left here, because exactly one kind was counted above. The number 1 and the
    // text "true" are refused like false.
    if (j["end"] != true) {
        error = "\"end\" must be true";
        return false;
    }
    a.kind = ScriptAction::Kind::End;
    return true;
}

}  // namespace

// `out` is emptied first and filled as the lines are read. After a failure it still holds what
// came before the bad line, so it is to be used only when this returns true.
bool ParseInputScript(std::string_view text, InputScript& out, std::string& error) {
    out = {};
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message is the one an editor
        // shows.
        ++number;
        // getline leaves the carriage return of a file with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comes before the comment test, so a NUL byte behind a '#' is refused as well.
        if (line.find('\0') != std::string::npos) {
            error = fmt::format("line {}: a NUL byte (the file is not a text script)", number);
            return false;
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
        // below.
        const json j = json::parse(line, nullptr, false);
        std::string why;
        ScriptAction a;
        a.line = number;
        if (j.is_discarded())
            why = "not valid JSON";
        else if (ParseLine(j, a, out, why) && !j.contains("seed") && !j.contains("dt") && !j.contains("record"))
            out.actions.push_back(std::move(a));
        // An empty `why` is the sign of a good line, including those that added to `out` without
        // giving an action.
        if (!why.empty()) {
            error = fmt::format("line {}: {}", number, why);
            return false;
        }
    }
    return true;
}

bool LoadInputScript(const std::string& path, InputScript& out, std::string& error) {
    std::error_code ec;
    // Opening a folder as a file succeeds on some systems, so it is told apart first. A path that
    // does not exist gives false here and fails at the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = fmt::format("\"{}\" is a folder", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read \"{}\"", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = fmt::format("cannot read \"{}\"", path);
        return false;
    }
    std::string why;
    // An empty file is a valid script with no actions.
    if (!ParseInputScript(text.str(), out, why)) {
        error = fmt::format("{}: {}", path, why);
        return false;
    }
    return true;
}

// The doubled braces in the formats come out as single ones. A press of touch 0 in frame 120 gives
// {"frame": 120, "touch": "down", "id": 0, "x": 512.5, "y": 300.25}.
std::string FormatEventLine(std::int64_t frame, const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel: {
            const char* phase = e.type == T::TouchDown ? "down" : e.type == T::TouchMove ? "move" : e.type == T::TouchUp ? "up" : "cancel";
            return fmt::format(R"({{"frame": {}, "touch": "{}", "id": {}, "x": {}, "y": {}}})", frame, phase, e.id, Num(e.position.x),
                               Num(e.position.y));
        }
        case T::KeyDown:
        case T::KeyUp:
            return fmt::format(R"({{"frame": {}, "key": "{}", "state": "{}"}})", frame, KeyName(e.key),
                               e.type == T::KeyDown ? "down" : "up");
        case T::StickX: return fmt::format(R"({{"frame": {}, "stick": {}}})", frame, Num(e.value));
        case T::StickY: return fmt::format(R"({{"frame": {}, "stickY": {}}})", frame, Num(e.value));
        case T::Text:
            // dump adds the quotes itself and escapes line breaks, which keeps the text on one
            // line. Bytes that are not valid UTF-8 are replaced; by default dump would throw on
            // them.
            return fmt::format(R"({{"frame": {}, "text": {}}})", frame, json(e.text).dump(-1, ' ', false, json::error_handler_t::replace));
        // The same threshold by which Input decides whether the window has the focus.
        case T::Focus: return fmt::format(R"({{"frame": {}, "focus": "{}"}})", frame, e.value > 0.5f ? "gained" : "lost");
    }
    return {};
}

std::string FormatHeaderLine(std::uint64_t seed, int screenWidth, int screenHeight) {
    // Carries no "frame", since ParseLine refuses a header that has a time.
    return fmt::format(R"({{"seed": {}, "screen": [{}, {}]}})", seed, screenWidth, screenHeight);
}

std::string FormatFrameTimeLine(std::int64_t frame, double seconds) {
    // Formatted directly as a double: Num takes a float and would lose digits.
    return fmt::format(R"({{"frame": {}, "dt": {}}})", frame, seconds);  // shortest text that reads back exactly
}

std::string FormatRecordLine(std::int64_t frame, std::string_view tag, std::string_view data) {
    // The data is the game's own text: written as a JSON string, escaped as JSON escapes it.
    const auto text = [](std::string_view s) { return json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace); };
    // Both texts bring their own quotes, so the format has none around them.
    return fmt::format(R"({{"frame": {}, "record": {}, "data": {}}})", frame, text(tag), text(data));
}

// Written as the bare word true, the one value ParseLine takes for "end".
std::string FormatEndLine(std::int64_t frame) { return fmt::format(R"({{"frame": {}, "end": true}})", frame); }

}  // namespace hf
