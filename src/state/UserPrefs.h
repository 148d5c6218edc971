#pragma once
// The only way the game reads and writes persistent data. Keys are scrambled before they reach the
// platform store, values are stored as the codec's text (Security), and entries an earlier version
// wrote under the plain key in the plain type move to the scrambled, encoded form on first read.
//
// A stored value that does not decode (edited by hand, truncated) never stops the game: the read
// logs one warning naming the key, returns the default and leaves the entry as it is.
#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

class UserPrefs {
public:
    UserPrefs() = delete;

    static void SetInt(std::string_view key, std::int32_t val);
    static void SetFloat(std::string_view key, float val);
    static void SetString(std::string_view key, std::string_view val);
    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = {});
    // A read, a change and a write of one integer as one transaction of the store, so that two
    // copies of the game on one folder never lose each other's counts nor lower each other's best.
    // A value that does not decode counts as 0 (with the warning a read gives), as GetInt reads it.
    static void AddInt(std::string_view key, std::int32_t delta);       // wraps rather than overflows
    static bool KeepLargerInt(std::string_view key, std::int32_t val);  // true when `val` became the stored value
    static void DeleteKey(std::string_view key);                        // the scrambled entry if there is one, else the legacy one
    static void DeleteAll();
    static bool HasKey(std::string_view key);  // the scrambled entry only; legacy entries do not count

    // The per-character additive scramble, and its inverse (exact for codes 1 to 255).
    static std::u16string secKey(std::string_view key);
    static std::u16string unsecKey(std::u16string_view encKey);

    // 30 lowercase letters: every scrambled code of a printable key lies above 128, so a plain
    // (legacy) key can never be taken for the scrambled form of another.
    static constexpr std::u16string_view kScrambleKey = u"hoopfiresavekeyswishnetbankrim";
};

}  // namespace hf
