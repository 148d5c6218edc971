#pragma once
// Parses the command line. Bad input is one clear line and exit status 2; --help and --version
// print and end with 0.
#include "platform/app/Options.h"

#include <optional>
#include <string>

namespace hf {

struct ParseResult {
    std::optional<Options> options;  // set when the game should run
    int exitCode = 0;                // when it should not: 0 (help, version) or 2 (bad input)
    std::string message;             // what to print (stdout for 0, stderr for 2)
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

// The manual page of the command line that ParseCommandLine reads (every part's flags registered).
std::string CommandLineManPage();
// What --version prints: the game's version and the libraries it was built with.
std::string VersionText();

}  // namespace hf
