#pragma once
// The store as it is on disk, as one line of JSON:
// {"entries":[{"key":"<stored key>","type":"int|float|text","value":...}]}
#include "platform/prefs/PrefStore.h"

#include <string>
#include <vector>

namespace hf::prefs {

std::string DumpJson(const std::vector<StoredEntry>& entries);
std::string StoredValueJson(const StoredValue& value);
const char* StoredTypeName(const StoredValue& value);

}  // namespace hf::prefs
