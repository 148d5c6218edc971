#pragma once
// Writes every input event of a run as it takes effect, in the script format, after a header with
// the run's seed, and an end line when the run ends. Lines are flushed as they are written, so that
// a run that crashes still leaves its recording behind for the bug report.
#include "platform/input/Input.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace hf {

class InputRecorder {
public:
    // False (and `error` set) when the file cannot be written.
    bool Open(const std::string& path, std::uint64_t seed, int screenWidth, int screenHeight, std::string& error);
    void Record(std::int64_t frame, const InputEvent& event);
    void RecordFrameTime(std::int64_t frame, double seconds);
    void RecordGameRecord(std::int64_t frame, std::string_view tag, std::string_view data);
    // False when any line of the recording failed to reach the file (a full disk).
    bool Close(std::int64_t lastFrame);
    bool isOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace hf
