/*
 * Keeps one flag set per owner, in order of first registration, for the command line to walk.
 */
#include "platform/app/Flags.h"

#include <vector>

namespace hf {
namespace {
std::vector<FlagSet>& Sets() {
    static std::vector<FlagSet> sets;
    return sets;
}
}  // namespace

void RegisterFlags(FlagSet flags) {
    for (auto& s : Sets())
        if (s.owner == flags.owner) {
            // Registering an owner again replaces its set in place, keeping its position.
            s = std::move(flags);
            return;
        }
    Sets().push_back(std::move(flags));
}

void ForEachFlagSet(const std::function<void(const FlagSet&)>& fn) {
    for (const auto& s : Sets()) fn(s);
}

}  // namespace hf
