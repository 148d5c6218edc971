#pragma once
// The files a run is asked to write on the command line (--report, --record, --screenshot, the
// dumps). What can be known before the run starts is checked then: a place that cannot be written
// is a bad command line (exit status 2). A write that fails later (a full disk, /dev/full, a stdout
// closed or gone) ends the program with exit status 1 and one line, never a 0 with nothing written.
#include <optional>
#include <string>
#include <string_view>

namespace hf::output {

// "" when `path` can be written ("-": stdout, when it is open for writing); else why not.
std::string CheckWritable(const std::string& path);

// Writes all of `bytes` to `path` ("-": stdout) and makes sure they got there: "" or why not.
std::string WriteWhole(const std::string& path, std::string_view bytes);

// An output the command line asked for that could not be written, as its one line ("--record:
// cannot write ..."). The first one is printed when the program ends and makes its status 1.
void Failed(std::string line);
std::optional<std::string> Failure();
void ResetFailure();

}  // namespace hf::output
