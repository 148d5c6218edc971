/*
 * Collects the texts of each language, adds the play texts to all three lists while they are still
 * local, then moves each list into Localization.
 */
#include "content/texts/Texts.h"

namespace hf::content {

void RegisterTexts() {
    auto english = EnglishTexts(), german = GermanTexts(), spanish = SpanishTexts();
    AddPlayTexts(english, german, spanish);
    Localization::AddCatalogue("en", "English", std::move(english));
    Localization::AddCatalogue("de", "Deutsch", std::move(german));
    Localization::AddCatalogue("es", "Español", std::move(spanish));
}

}  // namespace hf::content
