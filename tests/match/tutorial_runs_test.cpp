// The training match through the executable, as a new player meets it: on a fresh store the
// automatic player goes through both steps and the finished screen back to the main menu; the
// store then says the tutorial is done, and the next match is the mode asked for.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// Plays one automatic run of the executable against the store in data. Calls that share a TempDir
// share its store, so a second call starts from whatever the first one saved.
GameRun Play(const TempDir& data, const std::string& until, const std::string& seed = "1") {
    return RunGame({"--headless", "--data-dir", data.str(), "--mode", "arcade", "--autoplay", "--autoplay-skill", "1", "--seed", seed,
                    "--until", until, "--report", "-"});
}

TEST(TutorialRuns, AFreshPlayerIsTrainedFirstThenPlaysTheChosenMode) {
    TempDir data;
    // Arcade is asked for, yet the run must end at the main menu, because the training comes first
    // and leads back there.
    const GameRun training = Play(data, "scene:MainMenu");
    ASSERT_EQ(training.exitCode, 0) << training.err;
    const auto r = training.Report();
    EXPECT_EQ(r["endReason"], "scene:MainMenu");
    EXPECT_EQ(r["scene"], "MainMenu");
    EXPECT_EQ(r["timedOut"], false);
    EXPECT_EQ(r["warnings"], 0);

    // A separate process reads the store after the game has exited, so these checks see what was
    // really saved.
    const GameRun dump = RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto prefs = nlohmann::json::parse(dump.out);
    EXPECT_EQ(prefs["Tutorial"], 1);
    EXPECT_EQ(prefs["TutorialLastCompletedStep"], 2);
    // Presence is asserted first because operator[] on a const json object must not be given a
    // missing key.
    for (const char* key : {"TutorialStep1CompleteDuration", "TutorialStep2CompleteDuration"}) {
        ASSERT_TRUE(prefs.contains(key)) << key;
        EXPECT_GE(prefs[key].get<int>(), 2) << key << ": a demonstration and a throw at least";
    }
    // The stamps are stored as strings and read with stoll, since present-day milliseconds do not
    // fit a 32-bit int.
    const auto start = std::stoll(prefs["TutorialStartTimeStamp"].get<std::string>());
    const auto end = std::stoll(prefs["TutorialEndTimeStamp"].get<std::string>());
    EXPECT_GT(start, 1'700'000'000'000) << "milliseconds of the present day";
    EXPECT_GE(end, start);

    // The same store again: with Tutorial now 1, this run goes straight to a match and can reach
    // its game over.
    const GameRun match = Play(data, "gameover");
    ASSERT_EQ(match.exitCode, 0) << match.err;
    const auto m = match.Report();
    EXPECT_EQ(m["tutorial"], false);
    EXPECT_EQ(m["mode"], "Arcade");
    EXPECT_EQ(m["gameEnded"], true);
    EXPECT_EQ(m["balls"], 0);
    EXPECT_GE(m["statTotalShoot"].get<int>(), 5);
}

TEST(TutorialRuns, TheTrainingIsPlayedAloneAndTheSecondParticipantComesAfter) {
    // second[2] is the flag that adds the other participant, --versus or --rival, and labels the
    // failures. A new case needs that flag in third place.
    for (const std::vector<std::string>& second :
         {std::vector<std::string>{"--mode", "timeattack", "--versus"}, std::vector<std::string>{"--mode", "arcade", "--rival"}}) {
        // Made inside the loop so that each case begins untrained.
        TempDir data;
        auto run = [&](const char* until) {
            std::vector<std::string> args{"--headless", "--data-dir", data.str(),     "--autoplay", "--autoplay-skill", "1",
                                          "--until",    until,        "--max-frames", "40000",      "--report",         "-"};
            args.insert(args.end(), second.begin(), second.end());
            const GameRun r = RunGame(args);
            // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot stand
            // in a lambda that returns the report.
            EXPECT_EQ(r.exitCode, 0) << second[2] << ": " << r.err;
            return r.Report();
        };
        const auto training = run("scene:MainMenu");
        EXPECT_EQ(training["endReason"], "scene:MainMenu") << second[2];
        const auto match = run("gameover");
        EXPECT_EQ(match["tutorial"], false) << second[2];
        EXPECT_GT(match["score2"].get<int>(), 0) << second[2] << ": the second shooter plays the next match";
    }
}

TEST(TutorialRuns, ClosedHalfwayItIsPlayedAgainAtTheNextStart) {
    TempDir data;
    // The 600 frames must end after the first step is passed and before the tutorial finishes, as
    // the checks on the store below rely on both. A change to the pace of the steps can move that
    // window.
    const GameRun halfway = RunGame({"--headless", "--data-dir", data.str(), "--mode", "arcade", "--autoplay", "--autoplay-skill", "1",
                                     "--frames", "600", "--report", "-"});
    ASSERT_EQ(halfway.exitCode, 0) << halfway.err;
    EXPECT_EQ(halfway.Report()["tutorial"], true);
    const GameRun dump = RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    const auto prefs = nlohmann::json::parse(dump.out);
    EXPECT_FALSE(prefs.contains("Tutorial"));
    EXPECT_FALSE(prefs.contains("TutorialEndTimeStamp"));
    EXPECT_TRUE(prefs.contains("TutorialStartTimeStamp"));
    EXPECT_EQ(prefs["TutorialLastCompletedStep"], 1) << "the first step was passed";

    // Thirty frames are enough to report what was started. Time attack is asked for so that the
    // Arcade in the report can only come from the training.
    const GameRun again = RunGame({"--headless", "--data-dir", data.str(), "--mode", "timeattack", "--frames", "30", "--report", "-"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.Report()["tutorial"], true);
    EXPECT_EQ(again.Report()["mode"], "Arcade");
}

TEST(TutorialRuns, TheSameSeedPlaysTheSameTraining) {
    // The wall time differs between runs, so it is left out of the comparison. The report is taken
    // by value, which leaves the caller's copy whole.
    auto strip = [](nlohmann::json j) {
        j.erase("wallSeconds");
        return j;
    };
    // Two stores, so that the second run does not inherit the progress of the first.
    TempDir a, b;
    const GameRun first = Play(a, "gameover", "4"), second = Play(b, "gameover", "4");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto r = first.Report();
    EXPECT_EQ(r["tutorial"], true) << "the finished screen ends a run asked to stop at the results";
    EXPECT_EQ(strip(r), strip(second.Report()));
}

TEST(TutorialRuns, AnUnknownSceneToStopAtIsABadCommandLine) {
    const GameRun run = RunGame({"--headless", "--until", "scene:Nowhere"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Nowhere"), std::string::npos) << run.err;
    // Exactly one newline means the error is a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace hf::test
