// The game as a player starts it: the example menu-flow script taps the real buttons from the boot
// scene to the end of an Arcade match; the quit window's "Yes" ends the run; a bad --ads is refused.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hf::test {
namespace {

std::string Example(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples" / name).string();
}

TEST(MenuRuns, TheMenuFlowExamplePlaysFromBootToTheEndOfAnArcadeMatch) {
    TempDir data;
    const GameRun run = RunGame({"--headless", "--data-dir", data.str(), "--skip-tutorial", "--input", Example("menu-flow.jsonl"),
                                 "--until", "gameover", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no widget"), std::string::npos) << "every tap found its button: " << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["mode"], "Arcade");
    EXPECT_EQ(r["gameEnded"], true);
    EXPECT_EQ(r["endReason"], "gameover");
    EXPECT_EQ(r["scene"], "GameScene");
    EXPECT_EQ(r["warnings"], 0);
    EXPECT_EQ(r["balls"], 0);
    EXPECT_EQ(r["ads"]["shown"], 1) << "the way back to the menu showed one interstitial";
    EXPECT_EQ(r["ads"]["card"], "none") << "and the player closed it";
    // The pauses stood the game clock still while real time ran on.
    EXPECT_GT(r["realSeconds"].get<double>() - r["gameSeconds"].get<double>(), 1.5);
}

TEST(MenuRuns, WithAdvertsOffTheFlowMeetsNoAdvert) {
    TempDir data;
    const GameRun run = RunGame({"--headless", "--data-dir", data.str(), "--skip-tutorial", "--input", Example("menu-flow.jsonl"),
                                 "--until", "gameover", "--ads", "off", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["ads"]["shown"], 0);
    EXPECT_EQ(r["gameEnded"], true);
}

TEST(MenuRuns, QuitYesEndsTheRun) {
    TempDir data;
    const auto script = data.path() / "quit.jsonl";
    std::ofstream(script) << "{\"at\": 1.0, \"key\": \"Back\"}\n{\"at\": 1.5, \"tap\": \"QuitYes\"}\n{\"at\": 10, \"end\": true}\n";
    const GameRun run = RunGame({"--headless", "--data-dir", data.str(), "--input", script.string(), "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["scene"], "MainMenu");
    EXPECT_LT(r["realSeconds"].get<double>(), 2.0);
}

TEST(MenuRuns, ABadAdsSettingIsRefused) {
    const GameRun run = RunGame({"--headless", "--ads", "sometimes"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--ads"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace hf::test
