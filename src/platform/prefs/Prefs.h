#pragma once
// The preference store of this run. The command line opens it once (prefs::OpenForRun); until a
// store is installed, an in-memory one serves, so in-process tests and tools need no files.
#include "platform/prefs/PrefStore.h"

#include <memory>

namespace hf {

class Prefs {
public:
    static PrefStore& Store();
    // Makes `store` the run's store and returns the one it replaces (tests put it back).
    static std::unique_ptr<PrefStore> Use(std::unique_ptr<PrefStore> store);
};

}  // namespace hf
