#pragma once
// --input FILE and --record FILE. The script is read and checked while the command line is: a line
// that does not parse ends the program with status 2 before the run starts.
#include "platform/input/InputScript.h"

#include <optional>
#include <string>

namespace hf {

void RegisterInputFlags();

struct InputFlagValues {
    std::string inputPath;
    std::optional<InputScript> script;  // parsed from inputPath
    std::string recordPath;
};
const InputFlagValues& InputFlags();

}  // namespace hf
