// Whole matches through the executable, played by the automatic player: each mode ends as it should,
// the best score is kept only when beaten, and a run repeats exactly.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace hf::test {
namespace {

nlohmann::json Play(const TempDir& data, const std::string& mode, const std::string& skill, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless",       "--data-dir", data.str(), "--skip-tutorial", "--mode",   mode, "--autoplay",
                                  "--autoplay-skill", skill,        "--until",  "gameover",        "--report", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    const GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.Report();
}

// `mode` is the value given to the flag, while `name` is the spelling in the report and the prefix
// of the stored keys, as in Arcade_HighScore.
struct ModeCase {
    const char* mode;
    const char* name;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }
};

class WholeMatch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WholeMatch, EndsAndKeepsTheBestScore) {
    const ModeCase c = GetParam();
    TempDir data;
    // The strong player goes first in an empty directory, so its score must become the best; the
    // weak one then plays in the same directory and has to leave that best as it is.
    const auto good = Play(data, c.mode, "0.8");
    EXPECT_EQ(good["mode"], c.name);
    EXPECT_EQ(good["gameEnded"], true);
    EXPECT_EQ(good["timedOut"], false);
    EXPECT_EQ(good["endReason"], "gameover");
    EXPECT_GT(good["score"].get<int>(), 0);
    EXPECT_EQ(good["highScore"], good["score"]);
    EXPECT_EQ(good["warnings"], 0);
    EXPECT_GE(good["statTotalShoot"].get<int>(), 5);
    for (const auto& t : good["throws"]) EXPECT_NE(t["outcome"], "pending") << "every ball has counted";
    // Held as a std::string so that == compares the text and not two pointers.
    const std::string mode = c.mode;
    if (mode == "allstars") {
        EXPECT_EQ(good["statTotalShoot"], 25);
    } else if (mode == "arcade") {
        EXPECT_EQ(good["balls"], 0);
    } else {
        // The clock runs down in steps and may stop a little below zero.
        EXPECT_LE(good["timer"].get<double>(), 0);
    }

    const auto poor = Play(data, c.mode, "0");
    EXPECT_LT(poor["score"].get<int>(), good["score"].get<int>());
    EXPECT_EQ(poor["highScore"], good["score"]) << "a lower score leaves the best alone";

    // The store keeps the best score under a scrambled key.
    const GameRun dump = RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    // Stops the test here, since parsing the output of a failed run would throw.
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto decoded = nlohmann::json::parse(dump.out);
    EXPECT_EQ(decoded[std::string(c.name) + "_HighScore"], good["score"]);
    const GameRun raw = RunGame({"--data-dir", data.str(), "--dump-prefs"});
    // The decoded dump has just shown that the entry exists, so this search can't pass merely
    // because nothing was stored.
    EXPECT_EQ(raw.out.find("HighScore"), std::string::npos) << "no key is stored in the clear";
}

// The mode becomes the suffix of the test's name, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Match, WholeMatch,
                         ::testing::Values(ModeCase{"arcade", "Arcade"}, ModeCase{"timeattack", "TimeAttack"},
                                           ModeCase{"allstars", "AllStars"}),
                         [](const auto& param) { return std::string(param.param.mode); });

TEST(MatchRuns, SameSeedSameMatch) {
    auto strip = [](nlohmann::json j) {
        j.erase("wallSeconds");
        return j;
    };
    TempDir a, b;
    const auto first = Play(a, "arcade", "0.8", {"--seed", "5"});
    const auto second = Play(b, "arcade", "0.8", {"--seed", "5"});
    EXPECT_EQ(strip(first), strip(second));
    TempDir c;
    const auto other = Play(c, "arcade", "0.8", {"--seed", "6"});
    EXPECT_NE(strip(first)["throws"], strip(other)["throws"]);
}

// The tournament played whole by the automatic player: it starts each level from the panel, keeps
// the checkpoint of every third level, and a second run continues from it after the advert.
TEST(MatchRuns, ATournamentKeepsItsCheckpointAndTheNextRunContinuesFromIt) {
    TempDir data;
    const auto first = Play(data, "tournament", "1");
    EXPECT_EQ(first["mode"], "Tournament");
    EXPECT_EQ(first["warnings"], 0);
    EXPECT_EQ(first["timedOut"], false);
    const int reached = first["tourLevel"].get<int>();
    EXPECT_GE(reached, 3);
    ASSERT_TRUE(first.contains("tourTarget"));
    EXPECT_GT(first["tourTarget"].get<int>(), first["score"].get<int>()) << "it ended on a missed target";
    EXPECT_EQ(first["extraTaken"], false) << "the player never took the offer by itself";
    const GameRun dump = RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto saved = nlohmann::json::parse(dump.out);
    const int checkpoint = saved["TournamentLevel"].get<int>();
    EXPECT_GE(checkpoint, 3);
    EXPECT_EQ(checkpoint % 3, 0);
    EXPECT_LT(checkpoint, reached);
    EXPECT_GT(saved["TournamentScore"].get<int>(), 0);
    EXPECT_GE(saved["TournamentEnergy"].get<int>(), 1);
    EXPECT_TRUE(saved.contains("TournamentELevel"));
    EXPECT_FALSE(saved.contains("TournamentCount"));

    const auto second = Play(data, "tournament", "1");
    EXPECT_EQ(second["warnings"], 0);
    EXPECT_GT(second["tourLevel"].get<int>(), checkpoint) << "it went on from the checkpoint";
    EXPECT_GE(second["score"].get<int>(), saved["TournamentScore"].get<int>()) << "counting from the saved score";
    EXPECT_GE(second["ads"]["shown"].get<int>(), 1) << "the rewarded video before it";
    const auto after = nlohmann::json::parse(RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"}).out);
    EXPECT_EQ(after["TournamentCount"], 1);
}

// With no video to be had, the automatic player asks a few times, then declines and plays a new
// tournament: a stored checkpoint never holds a headless run until the watchdog.
TEST(MatchRuns, WithoutVideosTheCheckpointIsDeclinedAndANewTournamentPlayed) {
    TempDir data;
    Play(data, "tournament", "1");
    const auto saved = nlohmann::json::parse(RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"}).out);
    ASSERT_GE(saved["TournamentLevel"].get<int>(), 3);
    const auto run = Play(data, "tournament", "1", {"--ads", "nofill", "--max-frames", "60000"});
    EXPECT_EQ(run["timedOut"], false);
    EXPECT_EQ(run["warnings"], 0);
    EXPECT_GE(run["tourLevel"].get<int>(), 3) << "a new tournament from level 1";
    const auto after = nlohmann::json::parse(RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"}).out);
    EXPECT_FALSE(after.contains("TournamentCount"));
    EXPECT_GE(after["TournamentLevel"].get<int>(), saved["TournamentLevel"].get<int>()) << "the checkpoint is kept";
}

// The example taps the offer's watch button once the last Arcade ball is lost: the advert runs to
// its end, the game goes on with one ball, whose throw is the only difference from the same run
// without the script.
TEST(MatchRuns, TheExtraBallExampleTakesTheOfferAndPlaysOn) {
    const std::string script =
        (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples" / "extra-ball.jsonl").string();
    TempDir a, b;
    const auto plain = Play(a, "arcade", "0.3", {"--ads", "fill"});
    const auto taken = Play(b, "arcade", "0.3", {"--ads", "fill", "--input", script});
    EXPECT_EQ(plain["extraTaken"], false);
    EXPECT_EQ(taken["extraTaken"], true);
    EXPECT_EQ(taken["warnings"], 0);
    EXPECT_EQ(taken["ads"]["shown"], 1);
    ASSERT_EQ(taken["throws"].size(), plain["throws"].size() + 1);
    for (std::size_t i = 0; i < plain["throws"].size(); ++i) EXPECT_EQ(taken["throws"][i], plain["throws"][i]) << "throw " << i;
    EXPECT_EQ(taken["throws"].back()["outcome"], "miss") << "the extra ball's throw ended the game";
    EXPECT_EQ(taken["gameEnded"], true);
}

TEST(MatchRuns, BadModeFlags) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--mode", "soccer"}, std::vector<std::string>{"--headless", "--autoplay-skill", "2"},
          std::vector<std::string>{"--headless", "--until", "never"}}) {
        const GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args[2];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace hf::test
