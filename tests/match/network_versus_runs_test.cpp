// Versus over the network through the executable, on loopback only: two headless games play a whole
// match and agree on it; a peer of another version, one that sends a bad packet and one that goes
// silent (as a killed process does) each end the host's match with its results, exit 0 and peerLost;
// a host that nobody joins gives up after its wait, and a joiner that no game answers after its time-out.
#include "platform/net/NetLink.h"
#include "players/VersusRecord.h"
#include "players/VersusWire.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

namespace hf::test {
namespace {

// A port of this test process's own, so that suites running side by side on one machine do not meet.
int PortFor(int offset) { return 20000 + static_cast<int>(getpid() % 10000) * 4 + offset; }

std::vector<std::string> Headless(const TempDir& data, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data-dir", data.str(), "--skip-tutorial", "--autoplay", "--until",
                                  "gameover",   "--report",   "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string RecordingIn(const TempDir& data) { return (data.path() / "run.jsonl").string(); }

std::future<GameRun> Host(const TempDir& data, int port) {
    const auto args = Headless(data, {"--host", std::to_string(port), "--mode", "timeattack", "--record", RecordingIn(data)});
    return std::async(std::launch::async, [args] { return RunGame(args); });
}

TEST(NetworkVersusRun, TwoGamesOnLoopbackPlayAMatchAndAgreeOnTheWinnerAndEachRecordingReplaysIt) {
    TempDir hostData, joinData;
    const int port = PortFor(0);
    auto host = Host(hostData, port);
    // The joiner's link tries again until the host is listening.
    const GameRun joiner = RunGame(Headless(joinData, {"--join", "127.0.0.1:" + std::to_string(port), "--record", RecordingIn(joinData)}));
    const GameRun hosted = host.get();
    ASSERT_EQ(hosted.exitCode, 0) << hosted.err;
    ASSERT_EQ(joiner.exitCode, 0) << joiner.err;
    const auto a = hosted.Report(), b = joiner.Report();
    for (const auto* r : {&a, &b}) {
        EXPECT_EQ((*r)["mode"], "TimeAttack");
        EXPECT_EQ((*r)["gameEnded"], true);
        EXPECT_EQ((*r)["peerLost"], false);
        EXPECT_EQ((*r)["warnings"], 0);
        EXPECT_GT((*r)["throws"].size(), 3u);
    }
    EXPECT_GT(a["score"].get<int>() + b["score"].get<int>(), 0);
    EXPECT_EQ(a["score"], b["score2"]);
    EXPECT_EQ(a["score2"], b["score"]);
    EXPECT_EQ(a["winner"], b["winner"]);
    const int hs = a["score"], js = b["score"];
    EXPECT_EQ(a["winner"], hs > js ? "host" : hs < js ? "joiner" : "draw");
    ExpectTheReplayGivesTheSameReport(RecordingIn(hostData), hosted);
    ExpectTheReplayGivesTheSameReport(RecordingIn(joinData), joiner);
}

// A network match cannot be played again from its results (the other game is over too): there the
// results offer the menu alone, and the menu is where a new match over the network starts.
TEST(NetworkVersusRun, ItsResultsOfferTheMenuAndNoRestart) {
    TempDir hostData, joinData;
    const int port = PortFor(0);
    const std::string taps = (hostData.path() / "taps.jsonl").string();
    // Long enough for the results of a whole match to be up before the first tap gives up.
    std::ofstream(taps) << R"({"frame": 1, "tap": "GameOver/Restart", "wait": 200})"
                           "\n"
                        << R"({"frame": 2, "tap": "GameOver/Menu", "wait": 5})"
                           "\n";
    auto host = std::async(std::launch::async, [&] {
        return RunGame({"--headless", "--data-dir", hostData.str(), "--skip-tutorial", "--autoplay", "--host", std::to_string(port),
                        "--mode", "timeattack", "--input", taps, "--until", "scene:MainMenu", "--report", "-"});
    });
    const GameRun joiner = RunGame(Headless(joinData, {"--join", "127.0.0.1:" + std::to_string(port)}));
    const GameRun hosted = host.get();
    ASSERT_EQ(joiner.exitCode, 0) << joiner.err;
    ASSERT_EQ(hosted.exitCode, 0) << hosted.err;
    EXPECT_NE(hosted.err.find("\"GameOver/Restart\" was not on screen"), std::string::npos) << hosted.err;
    EXPECT_EQ(hosted.Report()["scene"], "MainMenu") << "the results' menu button leads to the menu";
}

// Two real games of different protocol versions (the test build lets the joiner speak another one):
// each refuses the other, says so, and ends its match with the results and the message.
TEST(NetworkVersusRun, TwoGamesOfDifferentVersionsRefuseEachOtherAndBothSaySo) {
    TempDir hostData, joinData;
    const int port = PortFor(3);
    auto host = Host(hostData, port);
    const std::string other = std::to_string(wire::kProtocolVersion + 1);
    const GameRun joiner = RunGame(Headless(joinData, {"--join", "127.0.0.1:" + std::to_string(port)}),
                                   {"HOOPFIRE_TEST_PROTOCOL_VERSION=" + other});
    const GameRun hosted = host.get();
    const std::string mine = std::to_string(wire::kProtocolVersion);
    struct Side {
        const GameRun& run;
        std::string says;
    };
    for (const Side& side : {Side{hosted, "it speaks protocol version " + other + ", this one speaks " + mine},
                             Side{joiner, "it speaks protocol version " + mine + ", this one speaks " + other}}) {
        ASSERT_EQ(side.run.exitCode, 0) << side.run.err;
        EXPECT_NE(side.run.err.find("refused"), std::string::npos) << side.run.err;
        EXPECT_NE(side.run.err.find(side.says), std::string::npos) << side.run.err;
        const auto r = side.run.Report();
        EXPECT_EQ(r["peerLost"], true);
        EXPECT_EQ(r["gameEnded"], true);
        EXPECT_EQ(r["throws"].size(), 0u) << "no match is played with a game of another version";
    }
}

// A peer made in the test: it meets the host, says its hello, then does as each case says.
struct PeerCase {
    const char* name;
    std::uint16_t version;
    std::vector<std::uint8_t> afterHello;  // sent after the hello; empty sends nothing
    bool expectRefusal;
    const char* logLine;
};

class NetworkVersusPeer : public ::testing::TestWithParam<PeerCase> {};

TEST_P(NetworkVersusPeer, EndsTheHostsMatchWithItsResults) {
    const PeerCase c = GetParam();
    TempDir data;
    const int port = PortFor(1 + static_cast<int>(std::string(c.name).size() % 3));
    auto host = Host(data, port);
    std::string error;
    std::unique_ptr<net::Link> link;
    std::vector<std::vector<std::uint8_t>> received;
    // Waits for the event (the host's hello), bounded so that a broken host fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (received.empty() && std::chrono::steady_clock::now() < deadline) {
        if (!link || link->status() == net::Link::Status::Lost)
            link = net::Link::Connect("127.0.0.1", static_cast<std::uint16_t>(port), error);
        ASSERT_TRUE(link) << error;
        link->Service(50, received);
    }
    ASSERT_FALSE(received.empty()) << "the host said no hello";
    std::string why;
    const auto hello = wire::Decode(received[0].data(), received[0].size(), why);
    ASSERT_TRUE(hello && std::holds_alternative<wire::Hello>(*hello)) << why;
    EXPECT_EQ(std::get<wire::Hello>(*hello).version, wire::kProtocolVersion);
    link->Send(wire::Encode(wire::Hello{c.version, std::get<wire::Hello>(*hello).mode, 0}));
    if (!c.afterHello.empty()) link->Send(c.afterHello);
    received.clear();
    if (c.expectRefusal) {
        while (received.empty() && link->status() != net::Link::Status::Lost && std::chrono::steady_clock::now() < deadline)
            link->Service(50, received);
        ASSERT_FALSE(received.empty());
        const auto refusal = wire::Decode(received[0].data(), received[0].size(), why);
        ASSERT_TRUE(refusal && std::holds_alternative<wire::Refusal>(*refusal)) << "the host refuses another version";
    } else {
        link->Service(100, received);
    }
    // From here on the peer is as silent as a killed process: never serviced, never closed.
    link.release();
    const GameRun run = host.get();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["peerLost"], true);
    EXPECT_EQ(r["gameEnded"], true);
    EXPECT_EQ(r["winner"], r["score"].get<int>() > 0 ? "host" : "draw");
    EXPECT_NE(run.err.find(c.logLine), std::string::npos) << run.err;
    ExpectTheReplayGivesTheSameReport(RecordingIn(data), run);
}

std::vector<std::uint8_t> Truncated() {
    VersusEvent e = VersusEvent::Of(VersusEvent::Kind::Place);
    auto bytes = wire::Encode(e);
    bytes.pop_back();
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkVersusPeer,
                         ::testing::Values(PeerCase{"KilledAfterItsHello", wire::kProtocolVersion, {}, false, "the other player has left"},
                                           PeerCase{"AnotherVersion", wire::kProtocolVersion + 1, {}, true, "speaks protocol version 2"},
                                           PeerCase{"BadPacket", wire::kProtocolVersion, Truncated(), false, "a bad packet"}),
                         [](const ::testing::TestParamInfo<PeerCase>& p) { return std::string(p.param.name); });

// Two sides that never meet: a host nobody joins gives up after its wait, a joiner that no game
// answers after the link's time-out; headless, both are a run that could not do what it was asked.
TEST(NetworkVersusRun, SidesThatNeverMeetEndWithTheirReasonAndStatusOne) {
    struct Case {
        std::vector<std::string> flags;
        const char* endReason;
        const char* says;
    };
    // Nothing listens on the port the joiner is sent to: it is this test's own, and no host is started on it.
    const std::string port = std::to_string(PortFor(2));
    const Case cases[] = {
        {{"--host", port, "--host-wait", "0.5"}, "nobodyJoined", "nobody joined within 0.5 s"},
        {{"--join", "127.0.0.1:" + port}, "noGameToJoin", "no game to join answered at 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        TempDir data;
        const GameRun run = RunGame(Headless(data, c.flags));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        const auto r = run.Report();
        EXPECT_EQ(r["endReason"], c.endReason);
        EXPECT_EQ(r["peerLost"], true);
        EXPECT_EQ(r["timedOut"], false);
        EXPECT_EQ(r["throws"].size(), 0u);
    }
}

TEST(NetworkVersusFlags, ABadNetworkCommandLineIsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--host", "0"},
        {"--host", "70000"},
        {"--host", "--join", "127.0.0.1"},
        {"--join", "127.0.0.1:port"},
        {"--join", ":47123"},
        {"--host", "--versus"},
        {"--host", "--mode", "arcade"},
        {"--host-wait", "5"},
        {"--host", "--host-wait", "-1"},
        {"--host", "--host-wait", "nan"},
        {"--host", "--host-wait", "100000"},
    };
    ExpectEachIsRefused(bad);
}

// A recording of a network match is read with the same distrust as the network: a record that does
// not read, or a replay that would also open a link, is a bad command line naming the line.
TEST(NetworkVersusFlags, ARecordingOfTheOtherSideThatDoesNotReadIsABadInputFile) {
    const std::string header = "{\"seed\": 1, \"screen\": [1280, 720]}\n";
    const std::string side = "{\"frame\": 0, \"record\": \"versus-side\", \"data\": \"host\"}\n";
    const std::string hello = "{\"frame\": 5, \"record\": \"versus\", \"data\": \"" + versusrecord::FormatMessage(wire::Hello{}) + "\"}\n";
    const auto peer = [](const std::string& data) { return "{\"frame\": 9, \"record\": \"versus\", \"data\": \"" + data + "\"}\n"; };
    struct Case {
        std::string recording;
        std::vector<std::string> flags;
        const char* says;
    };
    const std::vector<Case> cases = {
        {header + "{\"frame\": 0, \"record\": \"versus-side\", \"data\": \"both\"}\n", {}, "line 2: a versus record that does not read"},
        {header + hello, {}, "line 2: a versus record that does not read: a record of the other side before the side"},
        {header + side + side, {}, "line 3: a versus record that does not read: a second side"},
        {header + side + peer("message 0101"), {}, "line 3: a versus record that does not read: a message that does not decode"},
        {header + side + peer("message 01Zz"), {}, "line 3: a versus record that does not read: a message whose bytes"},
        {header + side + peer("message 030700"), {}, "line 3: a versus record that does not read: a message that does not decode"},
        {header + side + peer("hello"), {}, "line 3: a versus record that does not read: neither a message nor an end"},
        {header + side + peer("end Versus.Gone warning left"),
         {},
         "line 3: a versus record that does not read: an end with an unknown key"},
        {header + side + peer("end Versus.PeerLost loud left"), {}, "line 3: a versus record that does not read: an end without its level"},
        {header + side + peer("end Versus.PeerLost none left"), {}, "line 3: a versus record that does not read: an end whose log line"},
        {header + side + hello, {"--host"}, "replays a network match"},
        {header + side + hello, {"--versus"}, "replays a network match"},
        {header + side + hello, {"--mode", "arcade"}, "replays a versus match"},
    };
    TempDir dir;
    const std::string path = (dir.path() / "bad.jsonl").string();
    for (const auto& c : cases) {
        std::ofstream(path) << c.recording;
        std::vector<std::string> args{"--headless", "--skip-tutorial", "--input", path};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << c.recording;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.recording << "\n  said: " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace hf::test
