#pragma once
// What two machines playing a versus game say to each other, as bytes: a hello that names the game's
// protocol version, the match's mode and seed; a refusal naming the version of the side that refused;
// and the versus events themselves. Little-endian, fixed layouts, one message a packet.
//
// Nothing from the other machine is trusted: Decode checks the packet's length against its type,
// every field's type and range and a message's text, and answers nothing for a packet that fails.
#include "players/VersusPeer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hf::wire {

// Raised whenever the meaning of a message changes: two games of different versions refuse each other.
inline constexpr std::uint16_t kProtocolVersion = 1;

// The ranges a decoded field must lie in; anything outside is a bad packet.
struct FieldRanges {
    float angleMax = 360, distanceMax = 50;
    float throwMax = 100;  // |power| and |direction|
    int fireModeMax = 2, levelMax = 1000;
    int scoreMax = 100000000, pointMax = 1000000;
    float levelCounterMax = 1000000;
    std::size_t textMax = 64;
};
inline constexpr FieldRanges kRanges;

struct Hello {
    std::uint16_t version = kProtocolVersion;
    std::uint8_t mode = 0;
    std::uint32_t seed = 0;
};
struct Refusal {
    std::uint16_t version = kProtocolVersion;
};
using Message = std::variant<Hello, Refusal, VersusEvent>;

std::vector<std::uint8_t> Encode(const Message& message);
// The message in `bytes`, or nothing (and `why` set) when any part of it is not as it must be.
std::optional<Message> Decode(const std::uint8_t* bytes, std::size_t size, std::string& why);

}  // namespace hf::wire
