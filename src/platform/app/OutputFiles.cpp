/*
 * Checks output paths, writes whole buffers to a file or stdout, and keeps one failure line for
 * the process. CheckWritable and WriteWhole return their reason as text and record nothing; that
 * takes a call to Failed, whose line Failure returns until ResetFailure.
 */
#include "platform/app/OutputFiles.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace hf::output {
namespace fs = std::filesystem;
namespace {
std::optional<std::string>& First() {
    static std::optional<std::string> line;
    return line;
}

std::string Reason(int error) { return std::strerror(error); }
}  // namespace

std::string CheckWritable(const std::string& path) {
    if (path == "-") {
        const int flags = fcntl(STDOUT_FILENO, F_GETFL);
        if (flags < 0) return "stdout is closed";
        if ((flags & O_ACCMODE) == O_RDONLY) return "stdout is not open for writing";
        return {};
    }
    if (path.empty()) return "no file named";
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // The type is tested before ec, since a missing file can set ec too and only means that the
    // folder must be checked.
    if (status.type() != fs::file_type::not_found) {
        if (ec) return ec.message();  // a name too long, a folder on the way that cannot be entered
        if (fs::is_directory(status)) return "it is a folder";
        if (access(path.c_str(), W_OK) != 0) return Reason(errno);
        return {};
    }
    const fs::path p(path);
    // "out.txt" has no parent and is checked against ".", while "logs/out.txt" is checked against
    // "logs".
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return fmt::format("there is no folder \"{}\"", folder.string());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fmt::format("the folder \"{}\" cannot be written: {}", folder.string(), Reason(errno));
    return {};
}

std::string WriteWhole(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        std::fflush(stdout);  // what was printed before goes first
        // Cleared so that a failure that sets no errno is reported as EIO, not as a stale error.
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0 || std::ferror(stdout))
            return "cannot write to stdout: " + Reason(errno ? errno : EIO);
        return {};
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("cannot write \"{}\": {}", path, Reason(errno));
    std::size_t done = 0;
    // A write may take only part: if 4 of 10 bytes go, the next pass offers the 6 from offset 4.
    // Empty input skips the loop and leaves an empty file.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved before close, which may overwrite errno.
            const int error = n < 0 ? errno : EIO;
            close(fd);
            return fmt::format("cannot write \"{}\": {}", path, Reason(error));
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close.
    if (close(fd) != 0) return fmt::format("cannot write \"{}\": {}", path, Reason(errno));
    return {};
}

void Failed(std::string line) {
    if (!First()) First() = std::move(line);
}

std::optional<std::string> Failure() { return First(); }

void ResetFailure() { First().reset(); }

}  // namespace hf::output
