// The README's commands, run as a reader would type them: every command of it that runs without a
// window (a headless run, a look into the store) is run here, in the README's order, and every
// example script in examples/ must be played by one of them. Commands in one indented block share
// their data folder "D", as they do for a reader typing them one after the other.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace hf::test {
namespace {

const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

struct Command {
    std::string line;
    std::vector<std::string> args;  // after "hoopfire"
    std::string example;            // the examples/ file it plays, if any
    int block = 0;                  // commands of one indented block share their "D"
};

std::vector<Command> ReadmeCommands() {
    std::ifstream in(kRoot / "README.md");
    std::vector<Command> out;
    std::string line;
    int block = 0;
    bool inBlock = false;
    while (std::getline(in, line)) {
        const bool indented = line.rfind("    hoopfire ", 0) == 0;
        if (!indented || !inBlock) ++block;
        inBlock = indented;
        for (auto at = line.find("hoopfire --"); at != std::string::npos; at = line.find("hoopfire --", at + 1)) {
            if (at > 0 && line[at - 1] != ' ' && line[at - 1] != '`') continue;
            std::string text = line.substr(at + 9);
            if (const auto tick = text.find('`'); tick != std::string::npos) text = text.substr(0, tick);
            if (const auto comment = text.find(" #"); comment != std::string::npos) text = text.substr(0, comment);
            if (text.find("--headless") == std::string::npos && text.find("--dump-prefs") == std::string::npos) continue;
            Command c;
            c.line = "hoopfire " + text;
            c.block = block;
            std::istringstream words(text);
            for (std::string w; words >> w;) {
                if (w.rfind("examples/", 0) == 0) c.example = w, w = (kRoot / w).string();
                c.args.push_back(w);
            }
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Runs a command with the reader's own progress left alone: the data and cache folders are the test's.
GameRun RunCommand(const Command& c, const TempDir& home) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a == "D" ? (home.path() / "data").string() : a);
    return RunGame(args, {"XDG_DATA_HOME=" + home.str(), "XDG_CACHE_HOME=" + home.str()});
}

TEST(ReadmeCommands, EveryExampleIsPlayedByACommandAndEachRunsAsWritten) {
    const auto commands = ReadmeCommands();
    ASSERT_GT(commands.size(), 5u);
    std::set<std::string> played;
    for (const Command& c : commands) played.insert(c.example);
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "examples"))
        EXPECT_TRUE(played.contains("examples/" + entry.path().filename().string()))
            << entry.path().filename() << " is played by no command in the README";
    std::map<int, std::unique_ptr<TempDir>> homes;
    for (const Command& c : commands) {
        auto& home = homes[c.block];
        if (!home) home = std::make_unique<TempDir>();
        const GameRun run = RunCommand(c, *home);
        EXPECT_EQ(run.exitCode, 0) << c.line << "\n" << run.err;
        if (c.line.find("--report -") == std::string::npos) continue;
        const auto report = run.Report();
        EXPECT_EQ(report["timedOut"], false) << c.line;
        EXPECT_EQ(report["warnings"], 0) << c.line << "\n" << run.err;
        if (!c.example.empty()) {
            EXPECT_GT(report["input"]["events"].get<int>(), 0) << c.line << ": the script played";
        }
    }
}

// What each example is there to show, seen in its report.
TEST(ReadmeCommands, EachExampleDoesWhatItSays) {
    const std::map<std::string, std::function<void(const nlohmann::json&)>> checks = {
        {"examples/swipe.jsonl", [](const nlohmann::json& r) { EXPECT_EQ(r["statTotalShoot"], 1) << "the swipe is a throw"; }},
        {"examples/ui-demo-buttons.jsonl", [](const nlohmann::json& r) { EXPECT_GE(r["buttonClicks"].get<int>(), 2); }},
        {"examples/menu-flow.jsonl", [](const nlohmann::json& r) { EXPECT_EQ(r["gameEnded"], true); }},
        {"examples/keyboard-only.jsonl",
         [](const nlohmann::json& r) { EXPECT_EQ(r["scene"], "MainMenu") << "it ends on the quit window's Yes"; }},
        {"examples/gamepad-only.jsonl",
         [](const nlohmann::json& r) { EXPECT_EQ(r["scene"], "MainMenu") << "it ends on the quit window's Yes"; }},
    };
    const auto commands = ReadmeCommands();
    for (const auto& [example, check] : checks) {
        const auto it = std::find_if(commands.begin(), commands.end(), [&](const Command& k) { return k.example == example; });
        ASSERT_NE(it, commands.end()) << example;
        TempDir home;
        const GameRun run = RunCommand(*it, home);
        ASSERT_EQ(run.exitCode, 0) << it->line << "\n" << run.err;
        check(run.Report());
    }
}

}  // namespace
}  // namespace hf::test
