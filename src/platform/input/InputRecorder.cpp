/*
 * Turns the calls of one run into script lines in a file: Open writes the header, Record and
 * RecordFrameTime append, and Close adds the end line; while no file is open, those last three do
 * nothing, so callers need no check.
 */
#include "platform/input/InputRecorder.h"

#include "platform/input/InputScript.h"

namespace hf {

bool InputRecorder::Open(const std::string& path, std::uint64_t seed, int w, int h, std::string& error) {
    // Binary mode keeps each line end a single '\n' on Windows too.
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    out_ << FormatHeaderLine(seed, w, h) << '\n' << std::flush;
    return true;
}

void InputRecorder::Record(std::int64_t frame, const InputEvent& event) {
    if (!out_.is_open() || event.synthetic) return;
    out_ << FormatEventLine(frame, event) << '\n' << std::flush;
}

void InputRecorder::RecordFrameTime(std::int64_t frame, double seconds) {
    if (out_.is_open()) out_ << FormatFrameTimeLine(frame, seconds) << '\n';  // flushed with the next event
}

void InputRecorder::Close(std::int64_t lastFrame) {
    if (!out_.is_open()) return;
    out_ << FormatEndLine(lastFrame) << '\n';
    out_.close();
}

}  // namespace hf
