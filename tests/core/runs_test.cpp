// The game as a program: exit statuses, the report, determinism, and every scene headless.
#include "platform/core/Scene.h"
#include "content/Content.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

namespace hf {
namespace {

// Launches the game through test::RunGame with different flags and judges it from outside, by exit
// status, the two output streams and the JSON report that "--report -" puts on stdout. Runs that
// could leave progress behind or pick it up are mostly given a fresh data folder, so that one does
// not influence another. Lengths are given in frames, which headless runs count as 1/60 s each, so
// the expected times are exact however fast the machine is. The display tests replace environment
// variables to choose between an offscreen window and no display.
TEST(Runs, HeadlessRunReportsFramesAndGameTime) {
    test::TempDir data;
    const auto run = test::RunGame({"--headless", "--data-dir", data.str(), "--frames", "600", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    EXPECT_EQ(r["frames"], 600);
    // 600 frames of 1/60 s make 10 s, and with game time at normal speed both clocks agree.
    EXPECT_NEAR(r["gameSeconds"].get<double>(), 10.0, 0.001);
    EXPECT_NEAR(r["realSeconds"].get<double>(), 10.0, 0.001);
    // No --seed was passed, so this is the default.
    EXPECT_EQ(r["seed"], 1);
    EXPECT_EQ(r["timedOut"], false);
    // Checked for presence alone: wallSeconds, for one, depends on the machine.
    for (const char* field : {"wallSeconds", "scene", "warnings"}) EXPECT_TRUE(r.contains(field)) << field;
}

TEST(Runs, BadCommandLinesExitTwoWithOneLine) {
    test::TempDir data;
    const std::string file = (data.path() / "a-file").string();
    {
        // An empty regular file, so that --data-dir can be pointed at something that exists but is
        // not a folder.
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    // Each row is wrong in its own way: a negative count, a word for a number, a scene unknown by
    // name or by number, a file in place of a folder, an unknown flag, and a limit of zero frames.
    const std::vector<std::vector<std::string>> cases = {{"--frames", "-3"},
                                                         {"--frames", "ten"},
                                                         {"--headless", "--scene", "NoSuchScene"},
                                                         {"--headless", "--scene", "77"},
                                                         {"--headless", "--data-dir", file},
                                                         {"--no-such-flag"},
                                                         {"--headless", "--max-frames", "0"}};
    for (const auto& args : cases) {
        const auto run = test::RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Errors belong on stderr, so a script reading stdout gets nothing it could mistake for a
        // report.
        EXPECT_TRUE(run.out.empty());
    }
}

// No --frames is given, so --max-frames is what ends the run. The report is still written in spite
// of the non-zero status, and its count stops exactly at the limit.
TEST(Runs, WatchdogEndsARunWithStatusThree) {
    const auto run = test::RunGame({"--headless", "--max-frames", "100", "--report", "-"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.Report()["timedOut"], true);
    EXPECT_EQ(run.Report()["frames"], 100);
}

TEST(Runs, HelpAndVersion) {
    const auto help = test::RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--scene", "--frames", "--max-frames", "--report", "--data-dir", "--seed"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    const auto version = test::RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; anything else gives npos.
    EXPECT_EQ(version.out.rfind("hoopfire ", 0), 0u);
}

TEST(Runs, SameSeedGivesIdenticalReports) {
    // wallSeconds is measured time and differs between runs; all other fields are compared. The
    // report is taken by value, so erasing touches a copy.
    auto strip = [](nlohmann::json j) {
        j.erase("wallSeconds");
        return j;
    };
    // Two folders, so the second run does not start from progress saved by the first.
    test::TempDir d1, d2;
    const auto a = test::RunGame({"--headless", "--data-dir", d1.str(), "--frames", "900", "--seed", "9", "--report", "-"});
    const auto b = test::RunGame({"--headless", "--data-dir", d2.str(), "--frames", "900", "--seed", "9", "--report", "-"});
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(strip(a.Report()), strip(b.Report()));
}

// A run in a window says when its first frame was presented, on the clock the launcher shares.
TEST(Runs, AWindowedRunSaysWhenItsFirstFrameWasPresented) {
    test::TempDir data;
    // On Linux steady_clock reads the system's monotonic clock, which has one origin for all
    // processes. That is why a time reported by the child can be compared with times taken here.
    auto clock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    const double before = clock();
    const auto run = test::RunGame({"--scene", "Empty", "--frames", "3", "--data-dir", data.str(), "--report", "-"},
                                   {"SDL_VIDEODRIVER=offscreen"});
    const double after = clock();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = run.Report();
    ASSERT_TRUE(r.contains("firstFrameAt")) << r.dump();
    EXPECT_GT(r["firstFrameAt"].get<double>(), before);
    EXPECT_LT(r["firstFrameAt"].get<double>(), after);
    const auto headless = test::RunGame({"--headless", "--scene", "Empty", "--frames", "3", "--data-dir", data.str(), "--report", "-"});
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_FALSE(headless.Report().contains("firstFrameAt")) << "a headless report stays the same on every run";
}

// Every registered scene runs headless for a few hundred frames without a warning or an error.
TEST(Runs, EverySceneRunsCleanHeadless) {
    // Fills the scene registry of this test process, which the loop reads; the game registers its
    // scenes in its own process. Without this call the list could be empty and the test would pass
    // having run nothing.
    content::RegisterAll();
    for (const auto& scene : SceneManager::RegisteredNames()) {
        test::TempDir data;
        const auto run = test::RunGame({"--headless", "--data-dir", data.str(), "--scene", scene, "--frames", "300", "--report", "-"});
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.err;
        EXPECT_EQ(run.Report()["warnings"], 0) << scene << "\n" << run.err;
        // The text is searched as well as the count, so a message printed without being counted
        // still fails the scene.
        EXPECT_EQ(run.err.find("warning"), std::string::npos) << scene << "\n" << run.err;
        EXPECT_EQ(run.err.find("error"), std::string::npos) << scene << "\n" << run.err;
    }
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

// Without a display the game says so in one line and plays a whole automatic match headless, with
// its report, leaving the player's progress alone.
TEST(Runs, WithoutADisplayADemonstrationMatchIsPlayed) {
    test::TempDir home;
    // No flags at all: the report checked below has to come without --report. XDG_DATA_HOME names
    // a folder that the second run reads too.
    const auto run = test::RunGame({}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_DATA_HOME=" + home.str()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos);
    const auto r = run.Report();
    EXPECT_EQ(r["mode"], "Arcade");
    EXPECT_EQ(r["gameEnded"], true);
    // At least one ball was thrown, so the match was really played and not just ended.
    EXPECT_GT(r["statTotalShoot"].get<int>(), 0);
    // The player's own store is left as it was: the demonstration counted no run and kept no score.
    const auto dump = test::RunGame({"--dump-prefs", "--decoded"}, {"XDG_DATA_HOME=" + home.str()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The dump prints the store as JSON. A "Run" or "Arcade_HighScore" key would show that the
    // demonstration had written to it.
    const auto decoded = nlohmann::json::parse(dump.out);
    EXPECT_FALSE(decoded.contains("Run")) << dump.out;
    EXPECT_FALSE(decoded.contains("Arcade_HighScore")) << dump.out;
}

}  // namespace
}  // namespace hf
