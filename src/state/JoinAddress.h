#pragma once
// The address of a game to join, "HOST" or "HOST:PORT", as a player types it in the menu and as
// --join takes it. HOST is a computer's name or an IPv4 address of four numbers; a PORT left out is
// the default one.
#include <string>
#include <string_view>

namespace hf {

struct JoinAddress {
    std::string host;
    int port = 0;
};

enum class JoinAddressFault {
    None,
    Empty,      // nothing at all
    NoHost,     // ":47123"
    BadPort,    // "host:" or "host:port"
    PortRange,  // "host:70000"
    BadHost,    // "1.2.3", "300.1.1.1", "a..b", "-x", "a b"
};

// Reads `text` (spaces at its ends ignored) into `out`; `defaultPort` when it names none.
JoinAddressFault ParseJoinAddress(std::string_view text, int defaultPort, JoinAddress& out);

}  // namespace hf
