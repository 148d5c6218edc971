#pragma once
// An Xvfb server of the test's own, on a display it picks (none of the machine's are touched), and
// xdotool bounded in time, for tests that drive or look at a real window.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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

// Stopped by its own pid when the test ends.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const char* screen = "1600x900x24") {
        if (!HaveVirtualDisplayTools()) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr};
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        char buf[16] = {};
        const ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (pid_ && n > 0) display_ = ":" + std::string(buf, static_cast<std::size_t>(n - (buf[n - 1] == '\n' ? 1 : 0)));
        // The server may take a moment to accept clients on a busy machine.
        for (int i = 0; i < 200 && !display_.empty() && Xdotool(display_, "getmouselocation") != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~VirtualDisplay() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace hf::test
