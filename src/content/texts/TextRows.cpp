/*
 * Extends the three language catalogues with rows of texts, one column of each row going to each
 * language.
 */
#include "content/texts/TextRows.h"

#include "platform/ui/Localization.h"

#include <vector>

namespace hf::content {
namespace {
void Merge(const char* code, const char* displayName, std::span<const TextRow> rows, const char* TextRow::*column) {
    std::vector<TextEntry> entries;
    // Copies what the code already holds, so the old entries are registered again ahead of the new
    // rows; without a catalogue the rows stand alone.
    if (const auto* existing = Localization::Catalogue(code)) entries = *existing;
    for (const TextRow& r : rows) entries.push_back({r.key, r.*column});
    Localization::AddCatalogue(code, displayName, std::move(entries));
}
}  // namespace

void MergeTextRows(std::span<const TextRow> rows) {
    Merge("en", "English", rows, &TextRow::en);
    Merge("de", "Deutsch", rows, &TextRow::de);
    Merge("es", "Español", rows, &TextRow::es);
}

}  // namespace hf::content
