#pragma once
// What a network match keeps in its recording, so that the recording replays the match without a
// network: which side this game played, kept at the start, and then under one tag, in the order
// they happened, each message the other side sent, as it was taken in (its bytes on the wire, in
// hex), and the end of the other side (the key of the line that told the player, and the log line
// that said why, at its level):
//
//   {"frame": 0, "record": "versus-side", "data": "host"}
//   {"frame": 95, "record": "versus", "data": "message 010100000100000000"}
//   {"frame": 2400, "record": "versus", "data": "end Versus.PeerLost warning versus: the other player has left"}
//
// A replay reads them through the same checks as the live messages: a record that does not read is
// a bad --input file, found before the run starts.
#include "players/VersusWire.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hf::versusrecord {

// The keys of the lines that tell the player why the other side has gone.
inline constexpr std::string_view kPeerLost = "Versus.PeerLost", kRefused = "Versus.Refused", kNobodyJoined = "Versus.NobodyJoined",
                                  kNoGameToJoin = "Versus.NoGameToJoin";
// For an end whose key says the two sides never met, the run's end reason (VersusPeer::NeverMet).
std::string NeverMetReason(std::string_view key);

struct End {
    enum class Level { None, Warning, Error };
    std::string key;  // one of the keys above
    Level level = Level::None;
    std::string logLine;  // what the log said, at `level` (nothing for None)
};
using Entry = std::variant<wire::Message, End>;

std::string FormatMessage(const wire::Message& message);
std::string FormatEnd(const End& end);
// The entry a record's text holds, or nothing (and `why` set) when it does not read.
std::optional<Entry> Parse(std::string_view data, std::string& why);
// The side a "versus-side" record names: true for the host, false for the joiner.
std::optional<bool> ParseSide(std::string_view data);

// Checks every versus record of the --input script while the command line is read.
void RegisterReplayCheck();

}  // namespace hf::versusrecord
