/*
 * Looks up texts by key in per-language catalogues, all held in one process-wide state.
 * AddCatalogue indexes a language's entries, and the lookups search that index through FindLang
 * and Lookup. Adding a catalogue or switching language raises the version, which tells holders of
 * a text to fetch it again. ApplyLanguageChoice has to run after the command line is parsed and
 * the catalogues are added, because SetLanguage turns a code it does not know into English.
 */
#include "platform/ui/Localization.h"

#include "platform/app/Flags.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <unordered_map>

namespace hf {
namespace {

struct Lang {
    std::string code;
    std::string name;
    std::vector<TextEntry> entries;
    // Views of the characters the entries point to, not copies: those strings must outlive the
    // catalogue.
    std::unordered_map<std::string_view, std::string_view> index;
};

struct State {
    std::vector<std::unique_ptr<Lang>> langs;
    std::string current{Localization::kFallback};
    // Starts at 1 so that it differs from the 0 a label begins with, which makes the label's first
    // lookup happen.
    unsigned version = 1;
    std::set<std::string, std::less<>> warned;
    std::string flag;
};

State& S() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State s;
    return s;
}

const Lang* FindLang(std::string_view code) {
    for (auto& l : S().langs)
        if (l->code == code) return l.get();
    return nullptr;
}

// A pointer, so that a missing key (null) can be told from a key whose text is empty.
const std::string_view* Lookup(const Lang* l, std::string_view key) {
    if (!l) return nullptr;
    auto it = l->index.find(key);
    return it == l->index.end() ? nullptr : &it->second;
}

void WarnOnce(std::string_view key, std::string message) {
    // Only the key is remembered, not the language: a key already reported stays silent after a
    // language switch, until ResetWarnings.
    if (S().warned.insert(std::string(key)).second) Log::Warning("{}", message);
}

}  // namespace

void Localization::AddCatalogue(std::string language, std::string displayName, std::vector<TextEntry> entries) {
    auto l = std::make_unique<Lang>();
    l->code = std::move(language);
    l->name = std::move(displayName);
    l->entries = std::move(entries);
    // emplace keeps the first text when a key occurs twice.
    for (const auto& e : l->entries) l->index.emplace(e.key, e.text);
    auto& langs = S().langs;
    // Adding a language again replaces its whole catalogue, without merging. This must come before
    // the push_back, or the new one would be erased too.
    std::erase_if(langs, [&](const auto& x) { return x->code == l->code; });
    langs.push_back(std::move(l));
    ++S().version;
}

bool Localization::HasLanguage(std::string_view code) { return FindLang(code) != nullptr; }

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> v;
    for (auto& l : S().langs) v.push_back(l->code);
    return v;
}

void Localization::SetLanguage(std::string_view code) {
    const std::string next = HasLanguage(code) ? std::string(code) : std::string(kFallback);
    if (next == S().current) return;
    S().current = next;
    ++S().version;
}

const std::string& Localization::language() { return S().current; }
unsigned Localization::version() { return S().version; }

std::string Localization::Get(std::string_view key) {
    if (const auto* t = Lookup(FindLang(S().current), key)) return std::string(*t);
    if (const auto* t = Lookup(FindLang(kFallback), key)) {
        WarnOnce(key, fmt::format("no \"{}\" text for \"{}\": showing the English one", S().current, key));
        return std::string(*t);
    }
    WarnOnce(key, fmt::format("no text for the key \"{}\" in any language", key));
    return std::string(key);
}

std::string Localization::GetOr(std::string_view key, std::string_view fallback) {
    if (const auto* t = Lookup(FindLang(S().current), key)) return std::string(*t);
    if (const auto* t = Lookup(FindLang(kFallback), key)) return std::string(*t);
    return std::string(fallback);
}

std::string_view Localization::Find(std::string_view language, std::string_view key) {
    const auto* t = Lookup(FindLang(language), key);
    return t ? *t : std::string_view{};
}

// The pointer survives the adding of other languages, since each Lang has its own heap allocation,
// but not the replacing of this one.
const std::vector<TextEntry>* Localization::Catalogue(std::string_view language) {
    const Lang* l = FindLang(language);
    return l ? &l->entries : nullptr;
}

std::string Localization::LanguageOfLocale(std::string_view locale) {
    // "C.UTF-8" is cut to "C", lowered to "c" and gives an empty result below. Without a
    // separator, substr gets npos and keeps the whole string.
    const auto cut = locale.find_first_of("_.@");
    std::string code(locale.substr(0, cut));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") return {};
    return code;
}

std::string Localization::SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset, but LC_ALL=C ends the search with an empty code even
        // if LANG names a language.
        if (v && *v) return LanguageOfLocale(v);  // the first one set decides, as for every program
    }
    return {};
}

void Localization::ResetWarnings() { S().warned.clear(); }

void RegisterLanguageFlag() {
    RegisterFlags({
        "lang",
        [](CLI::App& app) {
            app.add_option("--lang", S().flag, "Language of the game's texts: en, de or es (default: the system locale, else en)")
                ->option_text("CODE");
        },
        []() -> std::string {
            if (S().flag.empty() || Localization::HasLanguage(S().flag)) return {};
            std::string known;
            for (const auto& l : Localization::Languages()) known += (known.empty() ? "" : ", ") + l;
            return fmt::format("--lang: no texts in \"{}\" (known: {})", S().flag, known);
        },
    });
}

void ApplyLanguageChoice(std::string_view stored) {
    // A stored "es" beats a German locale, and the flag beats both. The string from SystemLanguage
    // is a temporary that lives to the end of this statement, long enough for SetLanguage to copy
    // it.
    Localization::SetLanguage(!S().flag.empty() ? std::string_view(S().flag) : !stored.empty() ? stored : Localization::SystemLanguage());
}

}  // namespace hf
