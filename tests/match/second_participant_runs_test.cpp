// The second participant through the executable, as a player's command line starts it: a rival
// match and a versus match played to their results by the automatic player, their recordings
// replayed headless to the same report, and the command lines that cannot be.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// Takes the report by value, so the caller's copy keeps the field. Wall-clock time differs between
// two runs of the same match and would break the comparison.
nlohmann::json Strip(nlohmann::json j) {
    j.erase("wallSeconds");
    return j;
}

struct RunCase {
    const char* name;
    // Passed to both the recorded run and the replay, so that the same kind of match is set up for
    // the recorded input.
    std::vector<std::string> flags;
    const char* mode;
    bool versus;
};

class SecondParticipantRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SecondParticipantRun, PlaysToTheResultsAndReplaysFromItsRecording) {
    const RunCase c = GetParam();
    TempDir data;
    const std::string recording = (data.path() / "run.jsonl").string();
    std::vector<std::string> args{"--headless", "--data-dir", data.str(), "--skip-tutorial", "--autoplay", "--until",
                                  "gameover",   "--report",   "-",        "--record",        recording};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const GameRun run = RunGame(args);
    // An assertion, not an expectation: without a clean exit there may be no report to parse
    // below.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["mode"], c.mode);
    EXPECT_EQ(r["endReason"], "gameover");
    EXPECT_EQ(r["warnings"], 0);
    EXPECT_GT(r["score"].get<int>(), 0);
    EXPECT_GT(r["score2"].get<int>(), 0) << "the second participant scored";
    EXPECT_GE(r["level2"].get<int>(), 1);
    EXPECT_TRUE(r.contains("fire2"));
    if (c.versus) {
        // The typed variables turn the JSON values into ints, so the winner is worked out here
        // from plain numbers and compared with the one reported. Equal scores must read as a draw.
        const int mine = r["score"], theirs = r["score2"];
        EXPECT_EQ(r["winner"], mine > theirs ? "player" : mine < theirs ? "opponent" : "draw");
        EXPECT_FALSE(r.contains("highScore")) << "a versus match keeps no best score";
        // A versus match ends by its clock, which must have run out by then.
        EXPECT_LE(r["timer"].get<double>(), 0);
    } else {
        EXPECT_FALSE(r.contains("winner"));
    }

    // The recording replays (without the automatic player) to the same report.
    std::vector<std::string> replay{
        "--headless", "--data-dir", (data.path() / "replay").string(), "--skip-tutorial", "--until", "gameover", "--report", "-",
        "--input",    recording};
    // The match flags are the same, but --autoplay and --record are left out, and the replay has
    // its own data directory, so it does not start from what the first run saved.
    replay.insert(replay.end(), c.flags.begin(), c.flags.end());
    const GameRun again = RunGame(replay);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto a = Strip(r), b = Strip(again.Report());
    // These two fields are left out of the comparison; all the others must be equal. Erasing a key
    // that is absent does nothing, which matters for versus reports, as they have no highScore.
    a.erase("input"), b.erase("input");
    a.erase("highScore"), b.erase("highScore");
    EXPECT_EQ(a, b);
}

// The last row names no mode and still expects TimeAttack: --versus alone chooses it.
INSTANTIATE_TEST_SUITE_P(Matches, SecondParticipantRun,
                         ::testing::Values(RunCase{"RivalArcade", {"--mode", "arcade", "--rival"}, "Arcade", false},
                                           RunCase{"RivalTimeAttack", {"--mode", "timeattack", "--rival"}, "TimeAttack", false},
                                           RunCase{"Versus", {"--mode", "timeattack", "--versus"}, "TimeAttack", true},
                                           RunCase{"VersusWeakComputer", {"--versus", "--versus-skill", "0.2"}, "TimeAttack", true}),
                         [](const ::testing::TestParamInfo<RunCase>& p) { return std::string(p.param.name); });

TEST(SecondParticipantFlags, ABadCombinationIsOneLineAndStatusTwo) {
    // In turn: a rival without a mode, a rival in All-Stars, versus outside Time Attack, both
    // kinds of second participant at once, and a skill just beyond either end of 0 to 1.
    const std::vector<std::vector<std::string>> bad = {
        {"--rival"},
        {"--mode", "allstars", "--rival"},
        {"--mode", "arcade", "--versus"},
        {"--mode", "arcade", "--rival", "--versus"},
        {"--versus", "--versus-skill", "1.5"},
        {"--versus", "--versus-skill", "-0.1"},
    };
    ExpectEachIsRefused(bad);
}

}  // namespace
}  // namespace hf::test
