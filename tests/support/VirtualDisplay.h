#pragma once
// An Xvfb server of the test's own, on a display it picks (none of the machine's are touched), and
// xdotool bounded in time, for tests that drive or look at a real window.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace hf::test {

inline bool HaveVirtualDisplayTools() { return access("/usr/bin/Xvfb", X_OK) == 0 && access("/usr/bin/xdotool", X_OK) == 0; }

inline int Xdotool(const std::string& display, const std::string& args) {
    // Bounded: an xdotool that waits for something that never comes must not stall the suite.
    return std::system(("DISPLAY=" + display + " timeout 5 xdotool " + args + " >/dev/null 2>&1").c_str());
}

// Stopped by its own pid when the test ends. The display number is chosen here, not by Xvfb's
// -displayfd: two servers starting at once can both be told the same free number, and the loser
// reports it before it gives up, so two tests' games ended up on one screen clicking each other's
// buttons. Each number is tried with Xvfb's own lock file instead, and a display is ours only when
// the server answers and the lock names our server.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const char* screen = "1600x900x24") {
        if (!HaveVirtualDisplayTools()) return;
        constexpr int kFirst = 100, kNumbers = 400;  // clear of the displays people start by hand
        const int start = static_cast<int>(getpid()) % kNumbers;
        for (int k = 0; k < 40 && display_.empty(); ++k) {
            const int number = kFirst + (start + k) % kNumbers;
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (access(lock.c_str(), F_OK) == 0) continue;
            if (Start(number, screen) && Owns(number, lock))
                display_ = ":" + std::to_string(number);
            else
                Stop();
        }
    }
    ~VirtualDisplay() { Stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& display() const { return display_; }

private:
    bool Start(int number, const char* screen) {
        const std::string name = ":" + std::to_string(number);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // -noreset: by default the server starts afresh whenever its last client leaves, and the
        // probes come and go while the game is still connecting on a loaded machine.
        const char* argv[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-noreset", nullptr};
        const bool started = posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started) pid_ = 0;
        return started;
    }
    // Waits, bounded, until the server on this number answers while ours still runs and holds the
    // number's lock; false when ours gave up (the number was taken) or never answered.
    bool Owns(int number, const std::string& lock) {
        const std::string name = ":" + std::to_string(number);
        for (int i = 0; i < 400; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) != 0) {
                pid_ = 0;  // ours has ended: the number belongs to somebody else
                return false;
            }
            int holder = 0;
            std::ifstream held(lock);
            held >> holder;
            if (holder == pid_ && Xdotool(name, "getmouselocation") == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Stop() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace hf::test
