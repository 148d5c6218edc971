#pragma once
// The game's texts in every language it speaks. Keys are the ones the game looks up: the mode names
// ("Arcade", ...), the message box's sentences and "FailedMessage", and the English texts of the HUD,
// panels, tutorial and alerts themselves, colour tags included.
#include "platform/ui/Localization.h"

#include <vector>

namespace hf::content {

std::vector<TextEntry> EnglishTexts();
std::vector<TextEntry> GermanTexts();
std::vector<TextEntry> SpanishTexts();
// The match's HUD, panels, badges and the advert card (PlayTexts.cpp), added to each language.
void AddPlayTexts(std::vector<TextEntry>& english, std::vector<TextEntry>& german, std::vector<TextEntry>& spanish);

// Adds the three catalogues (en, de, es).
void RegisterTexts();

}  // namespace hf::content
