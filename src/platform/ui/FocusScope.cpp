/*
 * Lists the scopes now enabled and stamps each enabling with a rising number.
 */
#include "platform/ui/FocusScope.h"

#include <algorithm>

namespace hf {
namespace {
std::uint64_t nextOrder = 1;
}  // namespace

void FocusScope::OnEnable() {
    order_ = nextOrder++;
    live_.push_back(this);
}

void FocusScope::OnDisable() { std::erase(live_, this); }

}  // namespace hf
