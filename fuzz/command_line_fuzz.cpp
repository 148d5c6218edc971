// The whole command line of the game, with every flag the game registers, on arbitrary arguments
// (the input split at NUL bytes): it never crashes nor throws, and a command line it refuses says
// why in one line with exit status 2.
#include "content/Content.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hf;
    static const bool registered = [] {
        Log::SetQuiet(true);
        content::RegisterAll();
        return true;
    }();
    (void)registered;
    std::vector<std::string> args{"hoopfire"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.push_back(std::move(current)), current.clear();
        else current += static_cast<char>(data[i]);
    }
    if (!current.empty()) args.push_back(current);
    // Flags that read files or folders named by the input are left to the tests: a fuzzer that
    // names /dev/zero would measure the machine's memory, not the parser.
    for (const auto& a : args)
        if (a.rfind("--input", 0) == 0 || a.rfind("--export-sounds", 0) == 0 || a.find("/dev/") != std::string::npos) return 0;
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const ParseResult result = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (result.options) return 0;
    if (result.exitCode != 0 && result.exitCode != 2) std::abort();
    if (result.exitCode == 2) {
        const auto& m = result.message;
        if (m.empty() || m.find('\n') != std::string::npos && m.find('\n') + 1 != m.size()) std::abort();  // one line
    }
    return 0;
}
