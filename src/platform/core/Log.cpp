/*
 * Counts messages, hands warnings and errors to the current capture, and prints to stderr what
 * passes the print level. The counters, settings and capture pointer are shared by the whole
 * program and have no locking.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace hf {
namespace {
LogLevel printLevel = LogLevel::Info;
bool quiet = false;
int warnings = 0;
int errors = 0;
Log::Capture* capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string text) {
    if (level == LogLevel::Warning) ++warnings;
    // An error counts as a warning too, so a single error leaves both counts at 1.
    if (level == LogLevel::Error) ++errors, ++warnings;
    // Neither quiet mode nor the print level affects counting or capturing.
    if (capture && level >= LogLevel::Warning) capture->lines_.push_back({level, text});
    if (!quiet && level >= printLevel) std::fprintf(stderr, "hoopfire %s: %s\n", Prefix(level), text.c_str());
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }
void Log::SetQuiet(bool q) { quiet = q; }
int Log::WarningCount() { return warnings; }
int Log::ErrorCount() { return errors; }
void Log::ResetCounts() { warnings = errors = 0; }

// Captures nest: the newest receives the lines and restores the previous one when it ends, so they
// must end in reverse order of creation.
Log::Capture::Capture() : previous_(capture) { capture = this; }
Log::Capture::~Capture() { capture = previous_; }

bool Log::Capture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::string Log::Capture::Joined() const {
    std::string all;
    for (const auto& line : lines_) all += std::string(Prefix(line.level)) + ": " + line.text + "\n";
    return all;
}

}  // namespace hf
