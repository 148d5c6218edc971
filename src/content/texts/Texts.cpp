/*
 * Files the three language lists with Localization, each under its code and native name.
 */
#include "content/texts/Texts.h"

namespace hf::content {

void RegisterTexts() {
    Localization::AddCatalogue("en", "English", EnglishTexts());
    Localization::AddCatalogue("de", "Deutsch", GermanTexts());
    Localization::AddCatalogue("es", "Español", SpanishTexts());
}

}  // namespace hf::content
