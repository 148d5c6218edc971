/*
 * Runs the game as a child process and turns its exit status and both output streams into a value
 * that tests can check. The replay and refusal checks are built on that run: one compares two
 * parsed reports, the other looks at the exit status and the error text. Temporary folders hold
 * the captured output and the child's data, and go away with the object that made them. The engine
 * fixture starts no child and steps frames in the test's own process.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hf::test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("hoopfire-test-" + std::to_string(rd()));
        // False means the name already exists, so another number is drawn; other errors throw,
        // which keeps the loop from spinning on a folder that cannot be made.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // Removing entries needs write permission on their folder, so the owner's rights come back
    // first, in case a test took them away. Errors land in ec because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

nlohmann::json GameRun::Report() const {
    // With exceptions off, bad input gives a discarded value, and the failure below can show both
    // streams.
    auto j = nlohmann::json::parse(out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "stdout is not one JSON object:\n" << out << "\nstderr:\n" << err;
    return j;
}

namespace {
std::string ReadAll(int fd) {
    std::string s;
    std::array<char, 65536> buf;
    for (;;) {
        const ssize_t n = read(fd, buf.data(), buf.size());
        // Zero is the end of the file and -1 an error; either way the text read so far is
        // returned.
        if (n <= 0) break;
        s.append(buf.data(), static_cast<std::size_t>(n));
    }
    return s;
}
}  // namespace

GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    const char* exe = std::getenv("HOOPFIRE_EXE");
    GameRun run;
    if (!exe) {
        ADD_FAILURE() << "HOOPFIRE_EXE is not set (ctest sets it)";
        return run;
    }
    // stdout and stderr go to temporary files: no pipe can fill up and stall the child.
    TempDir dir;
    const std::string outPath = (dir.path() / "out").string(), errPath = (dir.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argStore{exe};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers go into argStore's strings, so it must be complete by now: growing it later
    // could move them.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    // The first of two entries of a name is the one a program reads: the test's own choices come
    // first. A test machine has no sound device: the game's windowed runs get OpenAL's null output,
    // so that a missing device is not the warning a test sees.
    for (const auto& e : extraEnv) envStore.push_back(e);
    envStore.emplace_back("ALSOFT_DRIVERS=null");
    // A run without --data-dir keeps its progress in the default folder: a throwaway one here,
    // never the real user's.
    envStore.emplace_back("XDG_DATA_HOME=" + (dir.path() / "data").string());
    envStore.emplace_back("XDG_CACHE_HOME=" + (dir.path() / "cache").string());
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, &actions, nullptr, argv.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << exe;
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gets the shell's form of status: SIGABRT, 6, becomes 134.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    int fd = open(outPath.c_str(), O_RDONLY);
    run.out = ReadAll(fd);
    close(fd);
    fd = open(errPath.c_str(), O_RDONLY);
    run.err = ReadAll(fd);
    close(fd);
    return run;
}

EngineFixture::EngineFixture() : engine_(std::make_unique<Engine>()) {}
EngineFixture::~EngineFixture() = default;

void EngineFixture::Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) engine_->Frame(seconds);
}

void ExpectTheReplayGivesTheSameReport(const std::string& recording, const GameRun& live) {
    TempDir store;
    const GameRun replay = RunGame(
        {"--headless", "--data-dir", store.str(), "--skip-tutorial", "--until", "gameover", "--report", "-", "--input", recording});
    // A fatal failure leaves only this helper, before any report is parsed; the calling test goes
    // on.
    ASSERT_EQ(replay.exitCode, live.exitCode) << replay.err;
    auto a = live.Report(), b = replay.Report();
    a.erase("wallSeconds"), b.erase("wallSeconds");
    EXPECT_EQ(a, b) << recording;
}

void ExpectEachIsRefused(const std::vector<std::vector<std::string>>& commandLines) {
    for (const auto& flags : commandLines) {
        std::vector<std::string> args{"--headless", "--skip-tutorial"};
        args.insert(args.end(), flags.begin(), flags.end());
        const GameRun run = RunGame(args);
        std::string line;
        for (const auto& f : flags) line += f + " ";
        EXPECT_EQ(run.exitCode, 2) << line;
        // Counts line ends, so a message without a final newline would count as 0.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << line << ": " << run.err;
    }
}

}  // namespace hf::test
