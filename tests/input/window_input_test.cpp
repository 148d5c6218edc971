// Real window-system input: a mouse click and the Escape key sent to the game's window under Xvfb
// arrive as a touch in pixels (origin bottom-left) that presses the button there, and as the Back key;
// the run's recording replays headless to the same report.
#include "platform/input/InputScript.h"
#include "support/TestSupport.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstring>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hf {
namespace {

using test::VirtualDisplay;
using test::Xdotool;

// Whether the recording holds an event of this type (and key) yet: the recorder writes each event
// as the game takes it in, so this is the game saying it got it.
bool Recorded(const std::string& record, InputEvent::Type type, KeyCode key = KeyCode::None) {
    InputScript rec;
    std::string error;
    if (!LoadInputScript(record, rec, error)) return false;  // a line half written
    for (const auto& a : rec.actions)
        if (a.kind == ScriptAction::Kind::Event && a.event.type == type && (key == KeyCode::None || a.event.key == key)) return true;
    return false;
}
bool RecordedBack(const std::string& record) { return Recorded(record, InputEvent::Type::KeyDown, KeyCode::Back); }

// Polls until `done` or about `seconds` have passed; true when done.
template <class Done> bool WaitFor(Done done, double seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// The game window's place on the screen, as the X server has it; empty until it is mapped (a click
// sent before would land on the root window).
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// Closes the game as a window manager would: SDL turns SIGTERM into a quit, and the run ends with
// its report. The pid is the game's own, from its window; nothing is sent when it has none.
void CloseTheGame(const std::string& display) {
    const pid_t pid = std::atoi(
        Output("DISPLAY=" + display + " timeout 5 xdotool search --name Hoopfire getwindowpid %1 2>/dev/null").c_str());
    if (pid > 0) kill(pid, SIGTERM);
}

// The game window's place on the screen, as the X server has it; empty until it is mapped (a click
// sent before would land on the root window).
std::string WindowPosition(const std::string& display) {
    const std::string geometry = Output("DISPLAY=" + display +
                                        " timeout 5 xdotool search --onlyvisible --name Hoopfire getwindowgeometry %1 2>/dev/null");
    const std::size_t at = geometry.find("Position: ");
    return at == std::string::npos ? std::string() : geometry.substr(at + 10, geometry.find_first_of(" \n", at + 10) - (at + 10));
}

TEST(WindowInput, AClickPressesTheButtonUnderItAndEscapeIsBack) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "no Xvfb or xdotool";
    test::TempDir dir;
    const std::string record = (dir.path() / "rec.jsonl").string();
    test::GameRun run;
    bool sent = false;
    // An X server on a loaded machine now and then refuses the game's connection ("x11 not
    // available"): that is the machine, not the input under test, so such a start is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        VirtualDisplay x;
        ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
        sent = false;
        std::filesystem::remove(record);  // what a start that got no window recorded says nothing
        std::atomic<bool> ended = false;  // a game that never opens its window is not waited for
        std::thread game([&] {
            // Ended by closing below; the frame cap only bounds a run that never gets the signal.
            run = test::RunGame({"--scene", "UiDemo", "--frames", "1800", "--record", record, "--report", "-", "--data-dir", dir.str()},
                                {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11"});
            ended = true;
        });
        // Wait until the window is on screen where SDL centres it on the 1600x900 screen, then click
        // the centre of PlayButton1 (x 180, 550 from the top) once, and wait for the game to take it
        // in. The window asked for button presses when it was made, so the X server keeps the click
        // for it however slowly a loaded machine starts the game: it is never clicked again, and a
        // click the game counts twice fails the test.
        const bool placed = WaitFor([&] { return ended || WindowPosition(x.display()) == "160,90"; }, 120) && !ended;
        if (placed && Xdotool(x.display(), "search --onlyvisible --name Hoopfire mousemove --window %1 180 550 click 1") == 0) {
            sent = WaitFor([&] { return ended || Recorded(record, InputEvent::Type::TouchDown); }, 120) && !ended;
        }
        sent = sent && Xdotool(x.display(), "search --name Hoopfire key --window %1 Escape") == 0;
        // The recorder writes each event as the game takes it in: once the Escape is there, the
        // click's frame is behind it. A busy machine's software renderer may draw only a few frames a
        // second, so this waits for that rather than for a fixed time.
        for (int i = 0; i < 300 && sent && !RecordedBack(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Then some frames more, for the recording's frame lengths, and close the game.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        CloseTheGame(x.display());
        game.join();
        if (run.err.find("cannot open a window") == std::string::npos) break;
    }
    ASSERT_TRUE(sent) << "the game said: " << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Report()["buttonClicks"], 1) << run.err << "one click was sent; the game recorded:\n"
                                               << (std::stringstream() << std::ifstream(record).rdbuf()).str();
    InputScript rec;
    std::string error;
    ASSERT_TRUE(LoadInputScript(record, rec, error)) << error;
    bool pressed = false, back = false;
    for (const auto& a : rec.actions) {
        if (a.kind != ScriptAction::Kind::Event) continue;
        if (a.event.type == InputEvent::Type::TouchDown && a.event.id == 0) {
            pressed = true;
            EXPECT_NEAR(a.event.position.x, 180, 1);
            EXPECT_NEAR(a.event.position.y, 720 - 550, 1) << "pixels count up from the bottom";
        }
        back = back || (a.event.type == InputEvent::Type::KeyDown && a.event.key == KeyCode::Back);
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(back);
    EXPECT_GT(rec.frameTimes.size(), 10u) << "a windowed recording keeps each frame's length";

    // The player's bug report: the windowed run, replayed headless, gives the same report.
    const auto replay = test::RunGame({"--headless", "--scene", "UiDemo", "--input", record, "--report", "-", "--data-dir", dir.str()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    auto strip = [](nlohmann::json j) {
        j.erase("wallSeconds");
        j.erase("firstFrameAt");  // only a run in a window has one
        return j;
    };
    EXPECT_EQ(strip(replay.Report()), strip(run.Report()));
}

// A helper process (a window manager) on the test's display, stopped by its own pid.
class Helper {
public:
    Helper(const char* path, const std::string& display) {
        if (access(path, X_OK) != 0) return;
        const std::string env = "DISPLAY=" + display;
        const char* argv[] = {path, nullptr};
        const char* envp[] = {env.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, path, &actions, nullptr, const_cast<char**>(argv), const_cast<char**>(envp)) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Helper() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ != 0; }

private:
    pid_t pid_ = 0;
};

// Full screen fills the screen and a click lands where it was made, with a window manager to carry
// out the request and without one (where the game makes the window as large as the screen itself).
TEST(WindowInput, FullScreenFillsTheScreenAndMapsThePointerWithOrWithoutAWindowManager) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "no Xvfb or xdotool";
    for (const bool manager : {false, true}) {
        if (manager && access("/usr/bin/openbox", X_OK) != 0) {
            ADD_FAILURE() << "openbox is missing (scripts/setup installs it)";
            continue;
        }
        test::TempDir dir;
        const std::string record = (dir.path() / "rec.jsonl").string();
        // As in the test above, a start the loaded machine's X server refused is tried again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            VirtualDisplay x;
            ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
            std::optional<Helper> wm;
            if (manager) wm.emplace("/usr/bin/openbox", x.display());
            test::GameRun run;
            std::thread game([&] {
                run = test::RunGame(
                    {"--fullscreen", "--scene", "UiDemo", "--frames", "3000", "--record", record, "--report", "-", "--data-dir", dir.str()},
                    {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11"});
            });
            // The window's place and size once it has settled, as the X server has it.
            std::string geometry;
            for (int i = 0; i < 300; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                geometry = Output("DISPLAY=" + x.display() +
                                  " timeout 5 xdotool search --onlyvisible --name Hoopfire getwindowgeometry 2>/dev/null");
                if (geometry.find("1600x900") != std::string::npos) break;
            }
            if (geometry.empty()) {
                game.join();  // no window came: the run has ended, or ends by its frame cap
                if (run.err.find("cannot open a window") != std::string::npos) continue;
                ADD_FAILURE() << "no window: " << run.err;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos)
                << (manager ? "with" : "without") << " a window manager: " << geometry;
            EXPECT_NE(geometry.find("1600x900"), std::string::npos) << (manager ? "with" : "without") << " a window manager: " << geometry;
            // A click 300 pixels from the left and 200 from the top of the screen, made again a
            // little later: a loaded machine may hand the game the window's new size a moment after
            // the server has it, and the last click is the one a settled window took.
            for (int i = 0; i < 3; ++i) {
                Xdotool(x.display(), "mousemove 300 200 click 1");
                std::this_thread::sleep_for(std::chrono::milliseconds(700));
            }
            for (int i = 0; i < 100 && !RecordedBack(record); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (i % 10 == 0) Xdotool(x.display(), "key Escape");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            CloseTheGame(x.display());
            game.join();
            InputScript rec;
            std::string error;
            ASSERT_TRUE(LoadInputScript(record, rec, error)) << error << "\n" << run.err;
            bool pressed = false;
            Vec2 last{-1, -1};
            for (const auto& a : rec.actions) {
                if (a.kind != ScriptAction::Kind::Event || a.event.type != InputEvent::Type::TouchDown || a.event.id != 0) continue;
                pressed = true;
                last = a.event.position;
            }
            EXPECT_NEAR(last.x, 300, 1) << (manager ? "with" : "without") << " a window manager";
            EXPECT_NEAR(last.y, 900 - 200, 1) << (manager ? "with" : "without") << " a window manager";
            EXPECT_TRUE(pressed) << (manager ? "with" : "without") << " a window manager: " << run.err;
            break;
        }
    }
}

// The window's place once it has stopped moving (a window manager places it in a few steps).
std::string SettledPosition(const std::string& display) {
    std::string last;
    int same = 0;
    for (int i = 0; i < 80 && same < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::string now = WindowPosition(display);
        same = (!now.empty() && now == last) ? same + 1 : 0;
        last = now;
    }
    return last;
}

// With a window manager, leaving full screen puts the window back where it stood, and a new run
// opens it at the place the last one kept: each used to land a frame's width lower and further
// right, so that the window crept down the screen.
TEST(WindowInput, TheWindowKeepsItsPlaceThroughFullScreenAndFromRunToRun) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "no Xvfb or xdotool";
    if (access("/usr/bin/openbox", X_OK) != 0) FAIL() << "openbox is missing (scripts/setup installs it)";
    test::TempDir dir;
    VirtualDisplay x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Helper wm("/usr/bin/openbox", x.display());
    std::string first;
    for (int round = 0; round < 2; ++round) {
        test::GameRun run;
        std::thread game([&] {
            run = test::RunGame({"--scene", "UiDemo", "--frames", "100000", "--report", "-", "--data-dir", dir.str()},
                                {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11"});
        });
        const std::string opened = SettledPosition(x.display());
        if (round == 0) first = opened;
        EXPECT_FALSE(opened.empty()) << "no window";
        EXPECT_EQ(opened, first) << "run " << round + 1 << " opened elsewhere than the first";
        for (int trip = 0; trip < 2 && !opened.empty(); ++trip) {
            Xdotool(x.display(), "search --name Hoopfire windowfocus --sync %1 key F11");
            EXPECT_TRUE(WaitFor([&] { return WindowPosition(x.display()) == "0,0"; }, 10)) << "F11 made no full screen";
            Xdotool(x.display(), "key F11");
            EXPECT_TRUE(WaitFor([&] { return WindowPosition(x.display()) != "0,0"; }, 10)) << "F11 did not leave full screen";
            EXPECT_EQ(SettledPosition(x.display()), opened) << "after full screen, round trip " << trip + 1;
        }
        CloseTheGame(x.display());
        game.join();
        if (opened.empty()) break;
    }
}

// The window losing the focus to another (here to none: no window manager needed) pauses the match,
// and the recording keeps the moment, so that its headless replay pauses there too.
TEST(WindowInput, LosingTheFocusPausesTheMatchAndTheReplayPausesAlike) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "no Xvfb or xdotool";
    test::TempDir dir;
    const std::string record = (dir.path() / "rec.jsonl").string();
    const std::string script = (dir.path() / "tap.jsonl").string();
    // A tap past the intro, a moment after start-up.
    std::ofstream(script) << R"({"at": 0.5, "touch": "down", "x": 640, "y": 360})"
                          << "\n"
                          << R"({"at": 0.6, "touch": "up", "x": 640, "y": 360})"
                          << "\n";
    test::GameRun run;
    bool lost = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        VirtualDisplay x;
        ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
        for (int i = 0; i < 200 && Xdotool(x.display(), "getmouselocation") != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lost = false;
        std::thread game([&] {
            run = test::RunGame({"--skip-tutorial", "--mode", "arcade", "--input", script, "--frames", "100000", "--record", record,
                                 "--report", "-", "--data-dir", dir.str()},
                                {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11"});
        });
        // Once the intro's tap is in, give the window the focus, then take it away.
        const bool tapped = WaitFor([&] { return Recorded(record, InputEvent::Type::TouchUp); }, 30);
        for (int i = 0; tapped && i < 5 && !lost; ++i) {
            Xdotool(x.display(), "search --name Hoopfire windowfocus --sync %1");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Xdotool(x.display(), "windowfocus 0");
            lost = WaitFor([&] { return Recorded(record, InputEvent::Type::Focus); }, 5);
        }
        // Some frames more, paused, then close the game as a window manager would.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        CloseTheGame(x.display());
        game.join();
        if (run.err.find("cannot open a window") == std::string::npos) break;
    }
    ASSERT_TRUE(lost) << "the game never saw the focus go: " << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = run.Report();
    EXPECT_EQ(report["paused"], true);
    EXPECT_FALSE(report["gameEnded"].get<bool>());
    EXPECT_LT(report["gameSeconds"].get<double>(), report["realSeconds"].get<double>() - 0.5) << "the game's clock stood still";

    const auto replay = test::RunGame(
        {"--headless", "--skip-tutorial", "--mode", "arcade", "--input", record, "--report", "-", "--data-dir", dir.str()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(replay.Report()["paused"], true);
    EXPECT_EQ(replay.Report()["gameSeconds"], report["gameSeconds"]);
}

// A display that is named but does not answer: one line and exit status 1, not a run nobody sees.
TEST(WindowInput, ADisplayThatDoesNotAnswerIsOneLineAndStatusOne) {
    test::TempDir dir;
    const auto run = test::RunGame({"--frames", "30", "--data-dir", dir.str()}, {"DISPLAY=:239", "SDL_VIDEODRIVER="});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot open a window"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(":239"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace hf
