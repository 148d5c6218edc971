/*
 * Turns what the other side of a network match did into one-line texts for a recording, and reads
 * them back. FormatMessage and FormatEnd write the two sorts of line; Parse tells them apart by
 * their first word and hands message bytes to wire::Decode. A text that does not read gives
 * nothing and leaves the reason in `why`. RegisterReplayCheck puts the records of an input script
 * through the same parsing, in order.
 */
#include "players/VersusRecord.h"

#include "platform/app/Flags.h"
#include "platform/input/InputFlags.h"
#include "state/SecondParticipant.h"

#include <fmt/format.h>

#include <vector>

namespace hf::versusrecord {
namespace {
// The trailing space belongs to each word, so what follows the prefix is the payload, and a bare
// "message" matches neither.
constexpr std::string_view kMessageWord = "message ", kEndWord = "end ";
constexpr std::size_t kLongestLogLine = 512;

constexpr std::string_view LevelName(End::Level level) {
    return level == End::Level::Warning ? "warning" : level == End::Level::Error ? "error" : "none";
}

// Compares through LevelName, so reading and writing share one spelling. A new level has to join
// this list too, or its records are refused.
std::optional<End::Level> LevelFromName(std::string_view name) {
    for (auto level : {End::Level::None, End::Level::Warning, End::Level::Error})
        if (LevelName(level) == name) return level;
    return std::nullopt;
}

// Upper case gives -1 as well: FormatMessage writes lower case, so a message has one spelling.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool Printable(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::optional<Entry> ParseEnd(std::string_view rest, std::string& why) {
    // "KEY LEVEL LINE": the key and the level are single words, the line is the rest.
    const auto space = rest.find(' ');
    // Without a space, `space` is npos and substr takes the whole text as the key.
    const std::string_view key = rest.substr(0, space);
    if (key != kPeerLost && key != kRefused && key != kNobodyJoined && key != kNoGameToJoin)
        return why = "an end with an unknown key", std::nullopt;
    // Adding one to npos wraps to zero, which would read the key again as the level; hence the
    // test.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const auto levelEnd = rest.find(' ');
    const auto level = LevelFromName(rest.substr(0, levelEnd));
    if (!level) return why = "an end without its level (none, warning or error)", std::nullopt;
    const std::string_view line = levelEnd == std::string_view::npos ? std::string_view() : rest.substr(levelEnd + 1);
    if (line.size() > kLongestLogLine || !Printable(line)) return why = "an end whose log line is not plain text", std::nullopt;
    // Refuses both mismatches: "none" followed by a line, and "warning" or "error" without one.
    if ((*level == End::Level::None) != line.empty()) return why = "an end whose log line does not go with its level", std::nullopt;
    return End{std::string(key), *level, std::string(line)};
}
}  // namespace

std::string FormatMessage(const wire::Message& message) {
    std::string out(kMessageWord);
    // Zero-padded to two digits, 10 becoming "0a", because Parse takes the digits in pairs.
    for (std::uint8_t b : wire::Encode(message)) out += fmt::format("{:02x}", b);
    return out;
}

// Checks nothing: for Parse to read the result, the key must be one of the four and the line
// printable and at most 512 characters.
std::string FormatEnd(const End& end) {
    std::string out = std::string(kEndWord) + end.key + " " + std::string(LevelName(end.level));
    if (!end.logLine.empty()) out += " " + end.logLine;
    return out;
}

std::optional<Entry> Parse(std::string_view data, std::string& why) {
    if (data.starts_with(kEndWord)) return ParseEnd(data.substr(kEndWord.size()), why);
    if (!data.starts_with(kMessageWord)) return why = "neither a message nor an end", std::nullopt;
    const std::string_view hex = data.substr(kMessageWord.size());
    // The loop reads hex[i + 1], so an odd count has to be turned away first.
    if (hex.empty() || hex.size() % 2 != 0) return why = "a message whose bytes are not pairs of hex digits", std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return why = "a message whose bytes are not pairs of lower-case hex digits", std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    // The same checks as a packet from the network: a recording is not trusted either.
    std::string wireWhy;
    auto message = wire::Decode(bytes.data(), bytes.size(), wireWhy);
    if (!message) return why = "a message that does not decode (" + wireWhy + ")", std::nullopt;
    return Entry(std::move(*message));
}

std::string NeverMetReason(std::string_view key) {
    if (key == kNobodyJoined) return "nobodyJoined";
    if (key == kNoGameToJoin) return "noGameToJoin";
    return {};
}

// False is a real answer (the joiner), so a caller must test whether there is a value before using
// it.
std::optional<bool> ParseSide(std::string_view data) {
    if (data == "host") return true;
    if (data == "joiner") return false;
    return std::nullopt;
}

void RegisterReplayCheck() {
    RegisterFlags({"versus-replay", [](CLI::App&) {},
                   []() -> std::string {
                       const auto& input = InputFlags();
                       if (!input.script) return {};
                       // Counted over the whole script: the first side record opens the way for
                       // the other side's records, and a second one is an error.
                       int sides = 0;
                       for (const auto& r : input.script->records) {
                           std::string why;
                           if (r.tag == NetworkGame::kSideRecordTag) {
                               ++sides;
                               if (!ParseSide(r.data))
                                   why = "the side must be \"host\" or \"joiner\"";
                               else if (sides > 1)
                                   why = "a second side";
                           } else if (r.tag == NetworkGame::kPeerRecordTag) {
                               if (sides == 0)
                                   why = "a record of the other side before the side this game played";
                               else
                                   Parse(r.data, why);
                           }
                           // Parse sets `why` only when it fails, so its entry can be dropped
                           // above. The first bad record ends the check.
                           if (!why.empty())
                               return fmt::format("--input {}: line {}: a versus record that does not read: {}", input.inputPath, r.line,
                                                  why);
                       }
                       return {};
                   }});
}

}  // namespace hf::versusrecord
