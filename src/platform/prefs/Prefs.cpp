/*
 * Owns the process-wide preference store, creating an in-memory one on first use and handing the
 * old one back when it is replaced.
 */
#include "platform/prefs/Prefs.h"

namespace hf {
namespace {
std::unique_ptr<PrefStore>& Current() {
    static std::unique_ptr<PrefStore> store;
    return store;
}
}  // namespace

PrefStore& Prefs::Store() {
    auto& store = Current();
    if (!store) store = PrefStore::InMemory();
    return *store;
}

std::unique_ptr<PrefStore> Prefs::Use(std::unique_ptr<PrefStore> store) {
    std::swap(Current(), store);
    return store;
}

}  // namespace hf
