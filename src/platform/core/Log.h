#pragma once
// The engine's log: levelled lines to stderr, with counters and an optional capture that tests use
// to fail on any warning a scene logs.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    template <class... Args> static void Debug(fmt::format_string<Args...> f, Args&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(a)...));
    }
    template <class... Args> static void Info(fmt::format_string<Args...> f, Args&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(a)...));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> f, Args&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(a)...));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> f, Args&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(a)...));
    }

    static void Write(LogLevel level, std::string text);

    // Lines below this level are neither printed nor captured (counters still count warnings and errors).
    static void SetPrintLevel(LogLevel level);
    static void SetQuiet(bool quiet);  // nothing printed at all; capture and counters go on

    static int WarningCount();  // warnings and errors logged since start-up or the last ResetCounts
    static int ErrorCount();
    static void ResetCounts();

    // Collects every line of Warning level and above while it lives (tests use it).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& Lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        std::string Joined() const;

    private:
        friend class Log;
        std::vector<LogLine> lines_;
        Capture* previous_;
    };
};

}  // namespace hf
