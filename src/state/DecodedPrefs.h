#pragma once
// The store as the game sees it: its keys unscrambled and its values decoded, as one flat JSON
// object ({"Run": 2, "Quality": 1, ...}). Entries an earlier version wrote (plain key, plain type)
// are under "legacy"; scrambled entries whose value does not decode are under "undecodable", as
// stored. It reads the entries only: nothing is migrated or changed.
#include "platform/prefs/PrefStore.h"

#include <string>
#include <vector>

namespace hf {

std::string DecodedPrefsJson(const std::vector<StoredEntry>& entries);

}  // namespace hf
