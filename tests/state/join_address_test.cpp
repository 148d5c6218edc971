// The address a player types to join a game (and --join takes): a name or four numbers, and a port.
#include "state/JoinAddress.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Runs the address parser over a table of accepted and rejected texts, then probes the longest
// permitted label. ParseJoinAddress returns a fault code and fills the address through its last
// argument; its second argument is the port used when the text names none.
TEST(JoinAddress, ReadsNamesAddressesAndPortsAndSaysWhatIsWrong) {
    using F = JoinAddressFault;
    struct Case {
        const char* text;
        F fault;
        const char* host;
        int port;
    };
    // A port of six digits is BadPort, while 65536, one past the 16-bit limit, is PortRange, as is
    // 0.
    const Case cases[] = {
        {"192.168.1.20", F::None, "192.168.1.20", 47123},
        {"  192.168.1.20:5000 ", F::None, "192.168.1.20", 5000},
        {"living-room.local", F::None, "living-room.local", 47123},
        {"localhost:1", F::None, "localhost", 1},
        {"", F::Empty, "", 0},
        {"   ", F::Empty, "", 0},
        {":47123", F::NoHost, "", 0},
        {":", F::NoHost, "", 0},
        {"host:", F::BadPort, "", 0},
        {"host:port", F::BadPort, "", 0},
        {"host:123456", F::BadPort, "", 0},
        {"host:0", F::PortRange, "", 0},
        {"host:65536", F::PortRange, "", 0},
        {"1.2.3", F::BadHost, "", 0},  // a resolver would make 1.2.0.3 of it
        {"1.2.3.4.5", F::BadHost, "", 0},
        {"256.1.1.1", F::BadHost, "", 0},
        {"1.2.3.1234", F::BadHost, "", 0},
        {"a..b", F::BadHost, "", 0},
        {"-host", F::BadHost, "", 0},
        {"host-", F::BadHost, "", 0},
        {"a b", F::BadHost, "", 0},
        {"a:b:47123", F::BadHost, "", 0},  // no IPv6: the link speaks IPv4
        {"host.", F::BadHost, "", 0},
    };
    for (const Case& c : cases) {
        JoinAddress a;
        EXPECT_EQ(ParseJoinAddress(c.text, 47123, a), c.fault) << "\"" << c.text << "\"";
        // The empty host and zero port in the fault rows are fillers and are not compared.
        if (c.fault != F::None) continue;
        EXPECT_EQ(a.host, c.host) << c.text;
        EXPECT_EQ(a.port, c.port) << c.text;
    }
    JoinAddress a;
    // The text has no dot, so all of it is one label: 63 characters pass and the 64th makes it a
    // bad host.
    std::string longest(63, 'a');
    EXPECT_EQ(ParseJoinAddress(longest, 47123, a), F::None);
    longest += 'a';
    EXPECT_EQ(ParseJoinAddress(longest, 47123, a), F::BadHost) << "a label of more than 63 characters";
}

}  // namespace
}  // namespace hf
