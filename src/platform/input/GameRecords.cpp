/*
 * Checks tags and passes records on to the current InputSystem, which does the keeping and the
 * taking. With no current system, a kept record is dropped without notice and TakeDue gives an
 * empty list.
 */
#include "platform/input/GameRecords.h"

#include "platform/input/InputSystem.h"

namespace hf {

bool GameRecords::ValidTag(std::string_view tag) {
    if (tag.empty() || tag.size() > kLongestTag) return false;
    for (char c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

void GameRecords::Keep(std::string_view tag, std::string_view data) {
    if (InputSystem* input = InputSystem::Current()) input->KeepRecord(tag, data);
}

std::vector<std::string> GameRecords::TakeDue(std::string_view tag) {
    InputSystem* input = InputSystem::Current();
    return input ? input->TakeDueRecords(tag) : std::vector<std::string>{};
}

}  // namespace hf
