// Two headless games on loopback, each started from the main menu's Versus panel by an input script
// as a player would press it: one hosts, the other types the address and joins. They play the whole
// network match and end with the reports --host and --join give: mirrored scores, one winner named
// "host", "joiner" or "draw", nobody lost. The joiner remembers the address it met the game at, and
// each side's recording replays that side alone, through its panel, to the same report.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace hf::test {
namespace {

std::string Script(const TempDir& dir, const char* name, const std::string& lines) {
    const std::string path = (dir.path() / name).string();
    std::ofstream(path) << lines;
    return path;
}

std::string RecordingIn(const TempDir& data) { return (data.path() / "recording.jsonl").string(); }

std::vector<std::string> FromTheMenu(const TempDir& data, int port, const std::string& script) {
    return {"--headless",         "--data-dir", data.str(), "--skip-tutorial", "--autoplay",      "--until",  "gameover", "--net-port",
            std::to_string(port), "--input",    script,     "--record",        RecordingIn(data), "--report", "-"};
}

TEST(VersusPanelRun, AGameHostedFromTheMenuAndOneJoinedFromItPlayAWholeMatchThatEachRecordingReplays) {
    TempDir hostData, joinData;
    // A port of this test process's own, apart from the other network tests'.
    const int port = 50000 + static_cast<int>(getpid() % 7000);
    const std::string toThePanel =
        "{\"at\": 1, \"tap\": \"BtnPlay\", \"wait\": 10}\n"
        "{\"at\": 1.2, \"tap\": \"BtnVersus\", \"wait\": 10}\n";
    const std::string hostScript = Script(hostData, "host.jsonl", toThePanel + "{\"at\": 1.4, \"tap\": \"VersusHost\", \"wait\": 10}\n");
    // The joiner opens JOIN a moment after the host has begun to listen (both start together; the
    // link's own tries carry a join over a host that is a little late).
    const std::string joinScript = Script(joinData, "join.jsonl",
                                          toThePanel +
                                              "{\"at\": 1.6, \"tap\": \"VersusJoin\", \"wait\": 10}\n"
                                              "{\"at\": 1.8, \"text\": \"127.0.0.1\"}\n"
                                              "{\"at\": 2, \"key\": \"Return\"}\n");
    auto host = std::async(std::launch::async, [&] { return RunGame(FromTheMenu(hostData, port, hostScript)); });
    const GameRun joiner = RunGame(FromTheMenu(joinData, port, joinScript));
    const GameRun hosted = host.get();
    ASSERT_EQ(hosted.exitCode, 0) << hosted.err;
    ASSERT_EQ(joiner.exitCode, 0) << joiner.err;
    const auto a = hosted.Report(), b = joiner.Report();
    for (const auto* r : {&a, &b}) {
        EXPECT_EQ((*r)["scene"], "GameScene");
        EXPECT_EQ((*r)["mode"], "TimeAttack");
        EXPECT_EQ((*r)["gameEnded"], true);
        EXPECT_EQ((*r)["peerLost"], false);
        EXPECT_EQ((*r)["warnings"], 0);
        EXPECT_GT((*r)["throws"].size(), 3u);
    }
    EXPECT_EQ(a["score"], b["score2"]);
    EXPECT_EQ(a["score2"], b["score"]);
    EXPECT_EQ(a["winner"], b["winner"]);
    const int hs = a["score"], js = b["score"];
    EXPECT_EQ(a["winner"], hs > js ? "host" : hs < js ? "joiner" : "draw");
    const GameRun prefs = RunGame({"--data-dir", joinData.str(), "--dump-prefs", "--decoded"});
    EXPECT_NE(prefs.out.find("\"LastJoinAddress\": \"127.0.0.1\""), std::string::npos) << prefs.out;
    ExpectTheReplayGivesTheSameReport(RecordingIn(hostData), hosted);
    ExpectTheReplayGivesTheSameReport(RecordingIn(joinData), joiner);
}

}  // namespace
}  // namespace hf::test
