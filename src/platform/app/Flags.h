#pragma once
// Parts of the program add flags of their own to the one command line: each declares its options
// (bound to its own variables) and checks them after parsing. Register before ParseCommandLine runs
// (the game module's registerAll calls every part's registration).
#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace hf {

struct FlagSet {
    std::string owner;
    std::function<void(CLI::App&)> declare;
    // After parsing: "" when all is well, else the one line to print (exit status 2).
    std::function<std::string()> validate;
};

void RegisterFlags(FlagSet flags);
void ForEachFlagSet(const std::function<void(const FlagSet&)>& fn);

}  // namespace hf
