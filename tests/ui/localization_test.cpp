// The catalogues, the choice of language, and what a missing text does.
#include "UiScene.h"
#include "content/texts/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cctype>

namespace hf {
namespace {

// The parts of a text that must survive translation: colour tags and placeholders, in order.
std::vector<std::string> Markers(const std::string& text) {
    std::vector<std::string> out;
    // The index moves on by one even after a match, yet no marker is counted twice: what follows
    // the opening bracket or percent sign is hex digits, a dash, a digit or a closing bracket, and
    // none of these starts a marker.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare shortens its range at the end of the string, so this test needs no length check,
        // unlike the two below that index ahead.
        if (text.compare(i, 3, "[-]") == 0) {
            out.push_back("[-]");
        } else if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']' &&
                   text.substr(i + 1, 6).find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            out.push_back(text.substr(i, 8));
        } else if (text[i] == '%' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            // One digit is taken, and a percent sign before anything else is plain text. The cast
            // above matters because isdigit is undefined for negative values, which the bytes of
            // accented letters can be where char is signed.
            out.push_back(text.substr(i, 2));
        }
    }
    return out;
}

TEST(Localization, EveryLanguageHasEveryKeyWithItsTagsAndPlaceholders) {
    // The helper is checked first: if it found nothing, every comparison of markers below would
    // pass. "[12345]" is one digit short and "[zzzzzz]" is not hex, so neither counts.
    EXPECT_EQ(Markers("[FF0000]LEVEL %1[-] [12345] [zzzzzz]"), (std::vector<std::string>{"[FF0000]", "%1", "[-]"}));
    const auto english = content::EnglishTexts();
    std::set<std::string> keys;
    for (const auto& e : english) EXPECT_TRUE(keys.insert(e.key).second) << "twice: " << e.key;
    // The keys the game looks up by name.
    for (const char* key :
         {"Arcade", "Tournament", "TimeAttack", "AllStars", "FailedMessage", "Do you want to continue from the last Checkpoint ?",
          "Are you sure you want to reset tournament?", "BALL LEFT", "TIME LEFT", "LEVEL %1 COMPLETED!", "EXTRA BALL", "EXTRA TIME",
          "Video Error", "[00D0FF]CONGRATS![-]\nTap to continue"})
        EXPECT_TRUE(keys.count(key)) << key;
    for (const auto& [code, catalogue] : {std::pair{"de", content::GermanTexts()}, std::pair{"es", content::SpanishTexts()}}) {
        std::map<std::string, std::string> byKey;
        for (const auto& e : catalogue) EXPECT_TRUE(byKey.emplace(e.key, e.text).second) << code << " twice: " << e.key;
        // Equal sizes together with the lookup of each English key below make the two key sets
        // identical; either check alone would let a stray or a lacking key through.
        EXPECT_EQ(byKey.size(), english.size()) << code << " has keys English does not";
        for (const auto& e : english) {
            auto it = byKey.find(e.key);
            // This has to be an ASSERT, since the lines below dereference the iterator.
            ASSERT_NE(it, byKey.end()) << code << " lacks: " << e.key;
            EXPECT_FALSE(it->second.empty()) << code << ": " << e.key;
            // Vectors compare element by element, so a translation must keep its tags and
            // placeholders in the English order, not just the same set of them.
            EXPECT_EQ(Markers(it->second), Markers(e.text)) << code << ": " << e.key;
        }
    }
}

TEST(Localization, TheLocaleDecidesUnlessTheFlagDoes) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // Region, encoding and modifier are dropped and the case is lowered, so "ES_mx.utf8" gives
    // "es". "C" and "POSIX" name no language and give an empty code, while "fr" comes back
    // although the game falls back to English for it.
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"es_ES", "es"}, {"ES_mx.utf8", "es"}, {"en_GB.UTF-8@euro", "en"}, {"C", ""}, {"POSIX", ""},
        {"fr", "fr"},          {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Localization::LanguageOfLocale(c.locale), c.code) << c.locale;

    // The child sees only the locale each case gives it.
    struct Unset {
        std::vector<std::pair<std::string, std::string>> saved;
        Unset() {
            // The value is copied into saved before unsetenv, which may invalidate the pointer
            // getenv returned.
            for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
                if (const char* x = std::getenv(v)) saved.emplace_back(v, x), unsetenv(v);
        }
        // Only variables that were set at the start are put back, so one that was unset stays
        // unset. Being a destructor, it also runs when the test ends early.
        ~Unset() {
            for (const auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
        }
    } unset;
    test::TempDir data;
    // Runs the game headless for one frame and reads the language it settled on from its report,
    // so the whole path from environment and flags to the choice is tested.
    auto language = [&](std::vector<std::string> env, std::vector<std::string> args) {
        std::vector<std::string> all = {"--headless", "--frames", "1", "--data-dir", data.str(), "--report", "-"};
        all.insert(all.end(), args.begin(), args.end());
        const auto run = test::RunGame(all, env);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.Report()["language"].get<std::string>();
    };
    EXPECT_EQ(language({}, {}), "en");
    EXPECT_EQ(language({"LANG=de_DE.UTF-8"}, {}), "de");
    // LC_MESSAGES wins over LANG, and in the next case LC_ALL wins over LC_MESSAGES, the usual
    // POSIX order.
    EXPECT_EQ(language({"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"}, {}), "es");
    EXPECT_EQ(language({"LC_ALL=de_AT.UTF-8", "LC_MESSAGES=es_ES.UTF-8"}, {}), "de");
    EXPECT_EQ(language({"LANG=fr_FR.UTF-8"}, {}), "en") << "a language we have no texts for";
    EXPECT_EQ(language({"LANG=de_DE.UTF-8"}, {"--lang", "es"}), "es");
    // An unknown language is an error when asked for by flag, while an unknown one from the locale
    // quietly becomes English.
    const auto bad = test::RunGame({"--headless", "--lang", "xx"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--lang"), std::string::npos);
}

TEST(Localization, AMissingTextFallsBackToEnglishWithOneWarning) {
    test::UiScene scene;
    // With a single entry in this catalogue, each other key looked up below is missing from it.
    Localization::AddCatalogue("zz", "Test", {{"Arcade", "Zarcade"}});
    Localization::SetLanguage("zz");
    Localization::ResetWarnings();
    Log::Capture capture;
    EXPECT_EQ(Localization::Get("Arcade"), "Zarcade");
    EXPECT_EQ(Localization::Get("Tournament"), "Tournament");
    EXPECT_EQ(Localization::Get("Tournament"), "Tournament");
    EXPECT_EQ(Localization::Get("No such key"), "No such key");
    // Four lookups give two lines: none for "Arcade", one for both of "Tournament", and one for
    // the key that no catalogue has, which is returned as its own text.
    ASSERT_EQ(capture.Lines().size(), 2u) << capture.Joined();
    EXPECT_TRUE(capture.Contains("Tournament"));
    // The language is shared by the whole process, so it is set back for the tests that follow.
    Localization::SetLanguage("en");
}

TEST(Localization, ALabelWithAKeyFollowsTheLanguage) {
    test::UiScene scene;
    auto* label = GameObject::Create("Mode")->AddComponent<Label>();
    label->SetKey("TimeAttack");
    // The text is read straight after each switch, with no frame run in between, so the label must
    // not depend on an update to follow the language.
    EXPECT_EQ(label->text(), "Time Attack");
    Localization::SetLanguage("de");
    EXPECT_EQ(label->text(), "Zeitjagd");
    Localization::SetLanguage("es");
    EXPECT_EQ(label->text(), "Contrarreloj");
    Localization::SetLanguage("xx");  // not a language we have: English
    EXPECT_EQ(label->text(), "Time Attack");
    // Setting a literal text drops the key, so the switch to German below leaves it alone.
    label->SetText("plain");
    Localization::SetLanguage("de");
    EXPECT_EQ(label->text(), "plain");
    Localization::SetLanguage("en");
}

}  // namespace
}  // namespace hf
