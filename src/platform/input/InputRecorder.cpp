/*
 * Writes a run's recording line by line: Open puts down the header, the Record methods add lines,
 * Close adds the end line and tells whether all of it was written.
 */
#include "platform/input/InputRecorder.h"

#include "platform/input/InputScript.h"

namespace hf {

bool InputRecorder::Open(const std::string& path, std::uint64_t seed, int w, int h, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    out_ << FormatHeaderLine(seed, w, h) << '\n' << std::flush;
    // A header that fails to write does not fail Open; Close reports it.
    failed_ = !out_;
    return true;
}

void InputRecorder::Record(std::int64_t frame, const InputEvent& event) {
    if (!out_.is_open() || event.synthetic) return;
    out_ << FormatEventLine(frame, event) << '\n' << std::flush;
    failed_ = failed_ || !out_;
}

void InputRecorder::RecordFrameTime(std::int64_t frame, double seconds) {
    // No check is needed here: a stream's error stays set, so a later check sees it.
    if (out_.is_open()) out_ << FormatFrameTimeLine(frame, seconds) << '\n';  // flushed with the next event
}

void InputRecorder::RecordGameRecord(std::int64_t frame, std::string_view tag, std::string_view data) {
    if (!out_.is_open()) return;
    out_ << FormatRecordLine(frame, tag, data) << '\n' << std::flush;
    failed_ = failed_ || !out_;
}

bool InputRecorder::Close(std::int64_t lastFrame) {
    if (!out_.is_open()) return !failed_;
    out_ << FormatEndLine(lastFrame) << '\n';
    out_.close();
    // Closing writes out what is still buffered, so the stream is tested after it.
    return !failed_ && !out_.fail();
}

}  // namespace hf
