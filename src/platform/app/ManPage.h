#pragma once
// The manual page (roff, section 6) made from the same command line as --help, so the two can never
// disagree: every flag's name, value and description.
#include <string>

namespace CLI {
class App;
}

namespace hf {

std::string ManPage(const CLI::App& app, const std::string& version);

}  // namespace hf
