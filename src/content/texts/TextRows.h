#pragma once
// Texts kept as rows, one key with its three languages side by side, added to the catalogues that
// the game's main texts registered.
#include <span>

namespace hf::content {

struct TextRow {
    const char* key;
    const char* en;
    const char* de;
    const char* es;
};

// Adds every row to the English, German and Spanish catalogues, after the entries they hold.
void MergeTextRows(std::span<const TextRow> rows);

}  // namespace hf::content
