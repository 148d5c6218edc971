// The game as a player starts it: the example menu-flow script taps the real buttons from the boot
// scene to the end of an Arcade match, the store example unlocks and selects a ball and an arena;
// the quit window's "Yes" ends the run; a bad --ads is refused.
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

// The store example unlocks ball 3 and arena 2 by two rewarded videos and selects both; the match
// it plays and a match of a second process on the same folder use them.
TEST(MenuRuns, TheStoreExampleUnlocksAndSelectsAndTheNextRunKeepsIt) {
    TempDir data;
    const GameRun run = RunGame({"--headless", "--data-dir", data.str(), "--skip-tutorial", "--ads", "fill", "--input",
                                 Example("store-unlock.jsonl"), "--until", "gameover", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no widget"), std::string::npos) << "every tap found its button: " << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["ads"]["shown"], 2) << "two rewarded videos";
    EXPECT_EQ(r["gameEnded"], true);
    EXPECT_EQ(r["warnings"], 0);
    EXPECT_EQ(r["ballUsed"], 3);
    EXPECT_EQ(r["arenaUsed"], 2);

    const GameRun dump = RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto prefs = nlohmann::json::parse(dump.out);
    EXPECT_EQ(prefs["Ball"], 3);
    EXPECT_EQ(prefs["Ball3_Lock"], 0);
    EXPECT_EQ(prefs["Arena"], 2);
    EXPECT_EQ(prefs["Arena2_Lock"], 0);

    const GameRun next = RunGame(
        {"--headless", "--data-dir", data.str(), "--mode", "timeattack", "--autoplay", "--until", "gameover", "--report", "-"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.Report()["ballUsed"], 3);
    EXPECT_EQ(next.Report()["arenaUsed"], 2);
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

// Every menu and a whole match with the keys alone, and with a gamepad alone (its stick, A and B):
// the scripts hold no touch, swipe or tap.
const char* const kPointerFreeExamples[] = {"keyboard-only.jsonl", "gamepad-only.jsonl"};

TEST(MenuRuns, TheKeyboardAndGamepadOnlyExamplesPlayAWholeMatch) {
    for (const char* example : kPointerFreeExamples) {
        TempDir data;
        const GameRun run = RunGame({"--headless", "--data-dir", data.str(), "--skip-tutorial", "--input", Example(example), "--until",
                                     "gameover", "--report", "-"});
        ASSERT_EQ(run.exitCode, 0) << example << "\n" << run.err;
        const auto r = run.Report();
        EXPECT_EQ(r["mode"], "Arcade") << example;
        EXPECT_EQ(r["gameEnded"], true) << example;
        EXPECT_EQ(r["balls"], 0) << example;
        EXPECT_EQ(r["warnings"], 0) << example;
        ASSERT_EQ(r["throws"].size(), 5u) << example << ": five thrown without a pointer";
        for (const auto& t : r["throws"]) EXPECT_EQ(t["outcome"], "miss") << example;
        // The quit window's No, BALLS and the ball page's BACK, PLAY, Arcade and the pause panel's Resume.
        EXPECT_EQ(r["buttonClicks"], 6) << example;
    }
}

TEST(MenuRuns, TheKeyboardAndGamepadOnlyExamplesCloseTheAdvertWithBackAndQuit) {
    for (const char* example : kPointerFreeExamples) {
        TempDir data;
        const GameRun run = RunGame(
            {"--headless", "--data-dir", data.str(), "--skip-tutorial", "--input", Example(example), "--report", "-"});
        ASSERT_EQ(run.exitCode, 0) << example << "\n" << run.err;
        const auto r = run.Report();
        EXPECT_EQ(r["scene"], "MainMenu") << example;
        EXPECT_EQ(r["ads"]["shown"], 1) << example;
        EXPECT_EQ(r["ads"]["card"], "none") << example << ": Back closed it";
        // A Back press kept for the menu would have opened the quit window early and the last Back
        // would have closed it again: "Yes" ends the run only when each Back did its one thing.
        EXPECT_LT(r["realSeconds"].get<double>(), 45.0) << example << ": the quit window's Yes ended the run";
    }
}

TEST(MenuRuns, ABadAdsSettingIsRefused) {
    const GameRun run = RunGame({"--headless", "--ads", "sometimes"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--ads"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace hf::test
