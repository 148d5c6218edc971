// What the command line asks for and the run cannot honour is a failure that says so in one line:
// a number that does not fit its flag, a path the file system refuses, an input script with numbers
// out of range, and an output that cannot be written, checked before the run where it can be
// (exit status 2) and found at the end where it cannot (exit status 1).
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Starts the real game binary as a child process, once for each row of a table, and compares its
// exit status and error text with what the row expects. RunWith does the fork and exec itself, so
// that a row can pick what the child's stdout is and which environment variables come first. The
// scripts and bad paths the rows refer to are built in one temporary folder before the table, and
// each run gets its own folder for captured output, data and cache. The binary's path comes from
// HOOPFIRE_EXE, which has to be set before the test starts.
extern char** environ;

namespace hf {
namespace {
namespace fs = std::filesystem;

// File is read back into the result. Full opens without trouble but refuses writes for lack of
// space, so the failure shows when something is written. Closed leaves the child with no
// descriptor 1 at all, which can be noticed before a run begins.
enum class Stdout { File, Full, Closed };

// Gives an empty string when the file cannot be opened, as for stdout under Full, where no "out"
// file is made.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game with its stdout a file, /dev/full or closed; the test's variables before the rest.
test::GameRun RunWith(const std::vector<std::string>& args, Stdout where, const std::vector<std::string>& env) {
    test::GameRun run;
    const char* exe = std::getenv("HOOPFIRE_EXE");
    if (!exe) {
        // ADD_FAILURE records the failure without returning; gtest's FAIL returns void and would
        // not compile in a function that returns a GameRun.
        ADD_FAILURE() << "HOOPFIRE_EXE is not set (ctest sets it)";
        return run;
    }
    test::TempDir io;
    const std::string outPath = (io.path() / "out").string(), errPath = (io.path() / "err").string();
    // The order decides which value wins when a name appears twice: glibc's getenv returns the
    // first match. A row's XDG_DATA_HOME therefore beats the temporary one, and both beat whatever
    // the test process inherited.
    std::vector<std::string> envStore(env);
    envStore.emplace_back("ALSOFT_DRIVERS=null");
    envStore.emplace_back("XDG_DATA_HOME=" + (io.path() / "data").string());
    envStore.emplace_back("XDG_CACHE_HOME=" + (io.path() / "cache").string());
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<std::string> argStore{exe};
    argStore.insert(argStore.end(), args.begin(), args.end());
    // These point into argStore and envStore, so neither may grow or be changed from here until
    // execve. Both lists need the closing null pointer that execve looks for.
    std::vector<char*> argv, envp;
    for (auto& a : argStore) argv.push_back(a.data());
    for (auto& e : envStore) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // Both files are opened before the fork, so the parent can close its copies afterwards and the
    // child has nothing to create. Under Closed the file is still made but is not connected to
    // descriptor 1.
    const int out = where == Stdout::Full ? open("/dev/full", O_WRONLY) : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = fork();
    if (pid == 0) {
        if (where == Stdout::Closed)
            close(1);
        else
            dup2(out, 1);
        dup2(err, 2);
        execve(exe, argv.data(), envp.data());
        // Reached when execve fails. _exit leaves without running the exit handlers or flushing
        // the stdio buffers copied from the parent, and 121 matches no status in the table.
        _exit(121);
    }
    close(out);
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus the signal number, as shells do: a segmentation
    // fault, signal 11, gives 139, which cannot pass for an expected 0, 1 or 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

TEST(Outputs, EachCaseGivesItsExitStatusAndOneLine) {
    test::TempDir dir;
    const std::string folder = dir.str(), missing = (dir.path() / "no-such-folder" / "file").string();
    // One path component of 300 characters, past the 255 bytes that common Linux file systems
    // allow for a name.
    const std::string longName = (dir.path() / std::string(300, 'x') / "hoopfire").string();
    auto script = [&](const char* name, const std::string& text) {
        const std::string path = (dir.path() / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a run reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    const std::string replay = script("replay.jsonl", "{\"seed\": 3}\n{\"frame\": 2, \"end\": true}\n");
    const std::string wideId = script("wide-id.jsonl",
                                      "{\"frame\": 1, \"touch\": \"down\", \"x\": 5, \"y\": 5}\n"
                                      "{\"frame\": 2, \"touch\": \"down\", \"id\": 4294967299, \"x\": 5, \"y\": 5}\n");
    const std::string hugeScreen = script("huge-screen.jsonl", "{\"seed\": 3, \"screen\": [1e30, 720]}\n");
    const std::string farTouch = script("far-touch.jsonl", "{\"frame\": 1, \"touch\": \"down\", \"x\": 1e300, \"y\": 5}\n");
    const std::string nul = script("nul.jsonl",
                                   std::string("{\"frame\": 1, \"key\": \"Back\"}\n{\"frame\": 2, \"end\": true}") + '\0' + "{\"x\n");
    const std::vector<std::string> play = {"--headless", "--frames", "5"};
    // Extras go after the common flags, so the "frames too big" row passes --frames twice and the
    // bad second value must still be noticed.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = play;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string says;
        Stdout out = Stdout::File;
        std::vector<std::string> env = {};
    };
    // Status 2 goes with what can be known beforehand, status 1 with a target that opens but fails
    // on writing, such as /dev/full. The seed 18446744073709551616 is 2^64, one more than 64 bits
    // hold. The two rows with an unusable home expect status 0: the game plays on and prints one
    // line. The screenshot rows leave out --headless and use SDL's offscreen driver instead.
    const std::vector<Case> cases = {
        {"frames too big", with({"--frames", "99999999999999999999"}), 2, "--frames"},
        {"watchdog too big", with({"--max-frames", "99999999999999999999"}), 2, "--max-frames"},
        {"negative seed", with({"--seed", "-1"}), 2, "--seed"},
        {"seed too big", with({"--seed", "18446744073709551616"}), 2, "--seed"},
        {"skill not a number", with({"--autoplay-skill", "nan"}), 2, "--autoplay-skill"},
        {"a line break in what is quoted back", with({"--scene", "Main\nMenu"}), 2, "Main\\nMenu"},
        {"data folder name too long", with({"--data-dir", longName}), 2, "--data-dir"},
        {"HOME too long", play, 0, "progress will not be kept", Stdout::File, {"XDG_DATA_HOME=", "HOME=" + longName}},
        {"XDG_DATA_HOME too long", play, 0, "progress will not be kept", Stdout::File, {"XDG_DATA_HOME=" + longName}},
        {"input a folder", with({"--input", folder}), 2, "--input"},
        {"record over the input", with({"--input", replay, "--record", replay}), 2, "--record"},
        {"touch id past 32 bits", with({"--input", wideId}), 2, "line 2"},
        {"screen of 1e30", with({"--input", hugeScreen}), 2, "line 1"},
        {"a touch far off", with({"--input", farTouch}), 2, "line 1"},
        {"a NUL byte", with({"--input", nul}), 2, "line 2"},
        {"report on a full disk", with({"--report", "/dev/full"}), 1, "--report"},
        {"report to a full stdout", with({"--report", "-"}), 1, "--report", Stdout::Full},
        {"report to a closed stdout", with({"--report", "-"}), 2, "stdout is closed", Stdout::Closed},
        {"report to a missing folder", with({"--report", missing}), 2, "--report"},
        {"report to a folder", with({"--report", folder}), 2, "--report"},
        {"record on a full disk", with({"--record", "/dev/full"}), 1, "--record"},
        {"record to a missing folder", with({"--record", missing}), 2, "--record"},
        {"dump to a full stdout", {"--dump-prefs"}, 1, "--dump-prefs", Stdout::Full},
        {"dump to a closed stdout", {"--dump-prefs"}, 2, "--dump-prefs", Stdout::Closed},
        {"screenshot on a full disk",
         {"--frames", "3", "--screenshot", "/dev/full"},
         1,
         "--screenshot",
         Stdout::File,
         {"SDL_VIDEODRIVER=offscreen"}},
        {"screenshot to a missing folder",
         {"--frames", "3", "--screenshot", missing},
         2,
         "--screenshot",
         Stdout::File,
         {"SDL_VIDEODRIVER=offscreen"}},
    };
    for (const Case& c : cases) {
        const auto run = RunWith(c.args, c.out, c.env);
        EXPECT_EQ(run.exitCode, c.status) << c.what << "\n" << run.err;
        // Exactly one line break: silence fails the row just as a second message does.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << "\n" << run.err;
    }
    // Looked at after the loop: opening the recording for writing before comparing it with the
    // input would have emptied this file, even with the right status and message.
    EXPECT_EQ(ReadFile(replay), "{\"seed\": 3}\n{\"frame\": 2, \"end\": true}\n") << "the script is left as it was";
}

}  // namespace
}  // namespace hf
