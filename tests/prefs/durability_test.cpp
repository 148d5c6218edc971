// A write that has returned survives the game being killed at any later moment.
#include "platform/prefs/PrefFolder.h"
#include "platform/prefs/Prefs.h"
#include "state/UserPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hf {
namespace {

constexpr std::int32_t kProbes = 37;
std::string Probe(std::int32_t i) { return "Probe" + std::to_string(i % kProbes); }

// The child: writes in a loop and reports each write once it has returned, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, std::int32_t first, int reportFd) {
    auto opened = prefs::OpenInFolder(folder);
    if (!opened.store) _exit(3);
    Prefs::Use(std::move(opened.store));
    for (std::int32_t i = first;; ++i) {
        UserPrefs::SetInt(Probe(i), i);
        UserPrefs::SetString("Last", std::to_string(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

TEST(Durability, EveryReportedWriteSurvivesAKill) {
    test::TempDir dir;
    const auto seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::int32_t next = 0;
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.path(), next, fds[1]);
        }
        close(fds[1]);
        // A random moment: after a random number of reported writes, a random fraction of a write later.
        const int killAfter = std::uniform_int_distribution<int>(kProbes + 1, 1500)(rng);
        std::int32_t reported = next - 1, value = 0;
        int reports = 0;
        while (reports < killAfter && read(fds[0], &value, sizeof value) == sizeof value) reported = value, ++reports;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(pid, SIGKILL);
        while (read(fds[0], &value, sizeof value) == sizeof value) reported = value, ++reports;  // reported before it died
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
        ASSERT_GE(reports, killAfter);

        Log::Capture log;
        auto opened = prefs::OpenInFolder(dir.path());
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": the store was not sound\n" << log.Joined();
        Prefs::Use(std::move(opened.store));
        // The write in flight at the kill may or may not have landed; every reported one has.
        const std::int32_t last = std::stoi(UserPrefs::GetString("Last", "-1"));
        EXPECT_TRUE(last == reported || last == reported + 1) << "round " << round << ": last " << last << ", reported " << reported;
        for (std::int32_t j = 0; j < kProbes; ++j) {
            std::int32_t expected = reported - ((reported - j) % kProbes + kProbes) % kProbes;  // last reported write of probe j
            if ((reported + 1) % kProbes == j && UserPrefs::GetInt(Probe(j), -1) == reported + 1) expected = reported + 1;
            EXPECT_EQ(UserPrefs::GetInt(Probe(j), -1), expected) << "round " << round << ", probe " << j;
        }
        Prefs::Use(nullptr);
        next = reported + 2;
    }
}

}  // namespace
}  // namespace hf
