#pragma once
// Texts by key, one catalogue per language (the content registers them). The language follows the
// system locale (LC_ALL, then LC_MESSAGES, then LANG), unless --lang sets it. English is complete and
// is the fallback: a key missing from the current language gives the English text, with one warning
// per key; a key no catalogue has gives the key itself, with one warning.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

struct TextEntry {
    const char* key;
    const char* text;
};

class Localization {
public:
    static constexpr std::string_view kFallback = "en";

    static void AddCatalogue(std::string language, std::string displayName, std::vector<TextEntry> entries);
    static bool HasLanguage(std::string_view code);
    static std::vector<std::string> Languages();

    static void SetLanguage(std::string_view code);  // unknown codes fall back to English
    static const std::string& language();
    // Bumps whenever the language changes, so that labels can look their texts up again.
    static unsigned version();

    static std::string Get(std::string_view key);
    // The key's text in the current language, else in English, else `fallback`, with no warning:
    // for texts that may or may not be in a catalogue (a notice from outside the game, the engine's
    // own cards, whose English is built in).
    static std::string GetOr(std::string_view key, std::string_view fallback);
    // A key's text in a given language, with no fallback: empty when it has none.
    static std::string_view Find(std::string_view language, std::string_view key);
    static const std::vector<TextEntry>* Catalogue(std::string_view language);

    // "de_DE.UTF-8" → "de"; "C", "POSIX" or nothing → "".
    static std::string LanguageOfLocale(std::string_view locale);
    static std::string SystemLanguage();  // from the environment

    static void ResetWarnings();
};

// --lang CODE (en, de, es); without it the system locale decides.
void RegisterLanguageFlag();
// Chooses the run's language: --lang, else the player's stored choice, else the system's, else English.
void ApplyLanguageChoice(std::string_view stored = {});

}  // namespace hf
