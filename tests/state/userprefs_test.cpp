// UserPrefs on a real store: scrambled keys, encoded values, legacy entries and unreadable values.
#include "platform/prefs/Utf.h"
#include "state/Security.h"
#include "state/StoreFixture.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

using UserPrefsTest = test::StoreFixture;

// Checks UserPrefs against the raw store beneath it. UserPrefs shifts the characters of a key and
// keeps each value as Base64 text, and it still reads entries left under a plain key, moving them
// to the new form. The tests write through one layer and look through the other: store() plants
// legacy or damaged entries that UserPrefs must cope with, and shows what UserPrefs really wrote.
// Values that cannot be read must give the caller's default and stay in place.
TEST_F(UserPrefsTest, StoresOneScrambledEncodedEntry) {
    UserPrefs::SetInt("Ball", 5);
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 5);
    const auto entries = store().Entries();
    ASSERT_EQ(entries.size(), 1u);
    // Each character is the sum of a key character and one of the scrambling key. The largest sum
    // here is 108 + 112 = 220, so the wrap at 255 does not come into play.
    const std::u16string expected{char16_t(u'B' + u'h'), char16_t(u'a' + u'o'), char16_t(u'l' + u'o'), char16_t(u'l' + u'p')};
    EXPECT_EQ(entries[0].key, expected);
    EXPECT_EQ(std::get<std::string>(entries[0].value), "NQ==");  // Base64 of "5"
    UserPrefs::SetInt("Ball", 7);                                // replaces, never adds
    EXPECT_EQ(store().Entries().size(), 1u);
    Reopen();
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 7);
}

TEST_F(UserPrefsTest, DefaultsWhenNothingIsStored) {
    EXPECT_EQ(UserPrefs::GetString("ViewMode"), "");
    EXPECT_EQ(UserPrefs::GetFloat("SoundEffect", 0.75f), 0.75f);
    EXPECT_EQ(UserPrefs::GetInt("Quality", 1), 1);
    // Gives 0 although the call before asked for 1: a default is handed back and not remembered.
    EXPECT_EQ(UserPrefs::GetInt("Quality"), 0);
    EXPECT_TRUE(store().Entries().empty()) << "a read writes nothing";
}

TEST_F(UserPrefsTest, LegacyEntriesMoveToTheScrambledFormOnFirstRead) {
    // Going through store() bypasses both the scrambling and the encoding, which is what makes
    // these legacy entries.
    store().SetInt(u"Ball", 3);
    store().SetFloat(u"SoundEffect", 0.5f);
    store().SetString(u"ViewMode", "in");
    EXPECT_FALSE(UserPrefs::HasKey("Ball")) << "HasKey ignores legacy entries";

    // This read does the move: it returns the old value, writes it encoded under the scrambled key
    // and removes the plain entry.
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 3);
    EXPECT_EQ(UserPrefs::GetFloat("SoundEffect", 0.75f), 0.5f);
    EXPECT_EQ(UserPrefs::GetString("ViewMode", "out"), "in");
    for (const char16_t* plain : {u"Ball", u"SoundEffect", u"ViewMode"}) EXPECT_FALSE(store().HasKey(plain));
    EXPECT_EQ(store().GetString(UserPrefs::secKey("Ball")), Security::secInt(3));
    EXPECT_EQ(store().GetString(UserPrefs::secKey("SoundEffect")), Security::secFloat(0.5f));
    EXPECT_EQ(store().GetString(UserPrefs::secKey("ViewMode")), Security::secString("in"));
    EXPECT_TRUE(UserPrefs::HasKey("Ball"));
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 3);
    // Three entries as before, so each was moved and not duplicated.
    EXPECT_EQ(store().Entries().size(), 3u);
}

TEST_F(UserPrefsTest, WritingLeavesTheLegacyEntryAndDeleteKeyTakesScrambledFirst) {
    store().SetInt(u"Ball", 3);
    UserPrefs::SetInt("Ball", 9);
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 9) << "the scrambled entry wins";
    EXPECT_EQ(store().GetInt(u"Ball"), 3);
    // One call removes one entry. The scrambled one goes first and the plain one needs a second
    // call, so after a single delete the old value can be read again.
    UserPrefs::DeleteKey("Ball");
    EXPECT_FALSE(UserPrefs::HasKey("Ball"));
    EXPECT_TRUE(store().HasKey(u"Ball"));
    UserPrefs::DeleteKey("Ball");
    EXPECT_FALSE(store().HasKey(u"Ball"));
    UserPrefs::SetInt("A", 1);
    UserPrefs::SetString("B", "x");
    UserPrefs::DeleteAll();
    EXPECT_TRUE(store().Entries().empty());
}

TEST_F(UserPrefsTest, ScrambleWrapsTheKeyAfterThirtyCharactersAndInverts) {
    const std::string key(31, 'a');
    const std::u16string scrambled = UserPrefs::secKey(key);
    ASSERT_EQ(scrambled.size(), 31u);
    // The scrambling key has 30 characters, so index 30 starts over at 30 % 30 = 0.
    EXPECT_EQ(scrambled[30], u'a' + UserPrefs::kScrambleKey[0]);
    EXPECT_EQ(scrambled[29], u'a' + UserPrefs::kScrambleKey[29]);
    EXPECT_EQ(UserPrefs::secKey(""), u"");
    // Exact inverse for every code from 1 to 255, at every position of the scrambling key.
    std::string all;
    // One round is 127 characters and 127 % 30 = 7, so in the second round each code meets a
    // different place of the scrambling key.
    for (int round = 0; round < 2; ++round)
        for (int c = 1; c < 128; ++c) all += static_cast<char>(c);
    EXPECT_EQ(utf::ToUtf8(UserPrefs::unsecKey(UserPrefs::secKey(all))), all);
    std::u16string codes;
    // Starts at 1 because sums are taken modulo 255: codes 0 and 255 would scramble to the same
    // result, and only one of them can be restored.
    for (char16_t c = 1; c <= 255; ++c) codes += c;
    std::u16string scrambledCodes;
    // Applies the rule by hand, so unsecKey is checked independently of secKey and for codes above
    // 127 too.
    for (std::size_t i = 0; i < codes.size(); ++i)
        scrambledCodes += static_cast<char16_t>((codes[i] + UserPrefs::kScrambleKey[i % 30]) % 255);
    EXPECT_EQ(UserPrefs::unsecKey(scrambledCodes), codes);
}

// A hand-edited or truncated value must not stop the game: default, one warning naming the key,
// the entry left as it was.
TEST_F(UserPrefsTest, AValueThatDoesNotDecodeGivesTheDefaultAndStays) {
    struct Case {
        const char* key;
        PrefValue stored;
    };
    // Each row fails in its own way: characters outside Base64, valid Base64 around a word that is
    // no number, two texts without their padding, and an integer stored where encoded text is
    // expected.
    const std::vector<Case> cases = {{"Run", std::string("%%%")},
                                     {"Quality", Security::secString("high")},
                                     {"SoundEffect", std::string("MC4")},
                                     {"ViewMode", std::string("aW4")},
                                     {"Tutorial", std::int32_t{1}}};
    // Uses the scrambled key but the raw value, so UserPrefs finds the entry and fails only on
    // decoding it.
    for (const auto& c : cases) store().Set(UserPrefs::secKey(c.key), c.stored);
    Log::Capture log;
    EXPECT_EQ(UserPrefs::GetInt("Run", 0), 0);
    EXPECT_EQ(UserPrefs::GetInt("Quality", 1), 1);
    EXPECT_EQ(UserPrefs::GetFloat("SoundEffect", 0.75f), 0.75f);
    EXPECT_EQ(UserPrefs::GetString("ViewMode", "out"), "out");
    EXPECT_EQ(UserPrefs::GetInt("Tutorial", 0), 0);
    // One warning per read. The reads above follow the order of the table, which lets line i be
    // matched with case i below; the ASSERT_ also keeps that index in range.
    ASSERT_EQ(log.Lines().size(), cases.size()) << log.Joined();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NE(log.Lines()[i].text.find(std::string("\"") + cases[i].key + "\""), std::string::npos) << log.Lines()[i].text;
        EXPECT_EQ(store().Get(UserPrefs::secKey(cases[i].key)), cases[i].stored) << cases[i].key;
    }
}

TEST_F(UserPrefsTest, ALegacyEntryOfAnotherTypeGivesTheDefaultAndStays) {
    // A plain entry holding text where a number is asked for. It cannot be converted, so it is not
    // moved and no scrambled entry appears.
    store().SetString(u"Ball", "three");
    Log::Capture log;
    EXPECT_EQ(UserPrefs::GetInt("Ball", 0), 0);
    EXPECT_TRUE(log.Contains("\"Ball\"")) << log.Joined();
    EXPECT_EQ(store().GetString(u"Ball"), "three");
    EXPECT_FALSE(UserPrefs::HasKey("Ball"));
}

}  // namespace
}  // namespace hf
