#include "state/UserPrefs.h"

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/Utf.h"
#include "state/Security.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace hf {
namespace {
// Changing the length moves the point where the scramble starts over, so longer keys already
// stored would no longer be found.
static_assert(UserPrefs::kScrambleKey.size() == 30);

template <class T> const char* KindName();
template <> const char* KindName<std::int32_t>() { return "an integer"; }
template <> const char* KindName<float>() { return "a float"; }
template <> const char* KindName<std::string>() { return "a text"; }

// Puts the default into the log message. Text is quoted so that an empty default is still visible.
std::string Shown(std::int32_t v) { return std::to_string(v); }
std::string Shown(float v) { return fmt::format("{}", v); }
std::string Shown(const std::string& v) { return fmt::format("\"{}\"", v); }

// Reading: the scrambled entry, else a legacy entry (moved to the scrambled form), else the default.
template <class T, class Decode, class Write> T Read(std::string_view key, T def, Decode decode, Write write) {
    PrefStore& store = Prefs::Store();
    if (auto stored = store.Get(UserPrefs::secKey(key))) {
        if (const auto* text = std::get_if<std::string>(&*stored))
            if (std::optional<T> value = decode(*text)) return std::move(*value);
        Log::Warning("preference \"{}\" does not read as {}; using {} and leaving the stored value as it is", key, KindName<T>(),
                     Shown(def));
        return def;
    }
    const std::u16string plain = utf::ToUtf16(key);
    if (auto legacy = store.Get(plain)) {
        if (auto* value = std::get_if<T>(&*legacy)) {
            // The plain entry goes only once its value is safely under the scrambled key.
            if (write(*value)) store.DeleteKey(plain);
            return std::move(*value);
        }
        Log::Warning("old preference \"{}\" is not {}; using {} and leaving it as it is", key, KindName<T>(), Shown(def));
        return def;
    }
    return def;
}
}  // namespace

// Adds one scramble letter to each character code, modulo 255. "Ab" becomes 169 and 209: 65 + 104
// for 'h' and 98 + 111 for 'o'.
std::u16string UserPrefs::secKey(std::string_view key) {
    // The game's keys are ASCII, whose codes are their bytes: only others need decoding.
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::u16string codes = ascii ? std::u16string(key.begin(), key.end()) : utf::ToUtf16(key);
    std::u16string out;
    out.reserve(codes.size());
    std::size_t j = 0;
    for (char16_t c : codes) {
        out += static_cast<char16_t>((static_cast<unsigned>(c) + kScrambleKey[j]) % 255);
        // Starts the scramble key over after its last letter, so the 31st character is shifted by
        // 'h' again. unsecKey has to step in the same way.
        j = j + 1 == kScrambleKey.size() ? 0 : j + 1;
    }
    return out;
}

std::u16string UserPrefs::unsecKey(std::u16string_view encKey) {
    std::u16string out;
    out.reserve(encKey.size());
    std::size_t j = 0;
    for (char16_t c : encKey) {
        // Signed, because a sum that wrapped gives a negative difference: code 200 under 'h' is
        // stored as 304 % 255 = 49, and 49 - 104 = -55.
        const int d = static_cast<int>(c) - static_cast<int>(kScrambleKey[j]);
        // Adding 255 undoes the wrap, so -55 gives 200 again. A difference of 0 becomes 255, since
        // code 255 scrambles to the bare letter code.
        out += static_cast<char16_t>(d > 0 ? d % 255 : d + 255);
        j = j + 1 == kScrambleKey.size() ? 0 : j + 1;
    }
    return out;
}

void UserPrefs::SetInt(std::string_view key, std::int32_t val) { Prefs::Store().SetString(secKey(key), Security::secInt(val)); }
void UserPrefs::SetFloat(std::string_view key, float val) { Prefs::Store().SetString(secKey(key), Security::secFloat(val)); }
void UserPrefs::SetString(std::string_view key, std::string_view val) { Prefs::Store().SetString(secKey(key), Security::secString(val)); }

// Hands Read the matching decoder and a writer that reports whether the store took the value; Read
// deletes a plain entry only on that success.
std::int32_t UserPrefs::GetInt(std::string_view key, std::int32_t def) {
    return Read<std::int32_t>(key, def, Security::tryUnSecInt,
                              [&](std::int32_t v) { return Prefs::Store().SetString(secKey(key), Security::secInt(v)); });
}

float UserPrefs::GetFloat(std::string_view key, float def) {
    return Read<float>(key, def, Security::tryUnSecFloat,
                       [&](float v) { return Prefs::Store().SetString(secKey(key), Security::secFloat(v)); });
}

// The default is copied into a std::string because Read returns its value type, which must also be
// the type a plain text entry holds.
std::string UserPrefs::GetString(std::string_view key, std::string_view def) {
    return Read<std::string>(key, std::string(def), Security::tryUnSecString,
                             [&](const std::string& v) { return Prefs::Store().SetString(secKey(key), Security::secString(v)); });
}

namespace {
// Changes the integer under `key` in one transaction; `change` gets the value as stored (0 when
// absent or undecodable) and returns the new one, or nullopt to leave it. The store may keep the
// change to run later (the file locked by another program), so it owns everything it uses.
template <class Change> void ChangeInt(std::string_view key, Change change) {
    // An old plain entry moves to the scrambled key first, as any read would move it.
    if (!UserPrefs::HasKey(key)) UserPrefs::GetInt(key, 0);
    Prefs::Store().Update(
        UserPrefs::secKey(key),
        [name = std::string(key), change = std::move(change)](const std::optional<PrefValue>& stored) -> std::optional<PrefValue> {
            std::int32_t current = 0;
            if (stored) {
                const auto* text = std::get_if<std::string>(&*stored);
                if (auto decoded = text ? Security::tryUnSecInt(*text) : std::nullopt)
                    current = *decoded;
                else
                    Log::Warning("preference \"{}\" does not read as an integer; counting it as 0", name);
            }
            if (auto changed = change(current)) return PrefValue{Security::secInt(*changed)};
            return std::nullopt;
        });
}
}  // namespace

void UserPrefs::AddInt(std::string_view key, std::int32_t delta) {
    ChangeInt(key, [delta](std::int32_t current) -> std::optional<std::int32_t> {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(current) + static_cast<std::uint32_t>(delta));
    });
}

bool UserPrefs::KeepLargerInt(std::string_view key, std::int32_t val) {
    const std::int32_t before = GetInt(key, 0);
    // Set by the transaction when it runs now; a change kept for later is judged by what was read.
    auto raised = std::make_shared<std::optional<bool>>();
    ChangeInt(key, [val, raised](std::int32_t current) -> std::optional<std::int32_t> {
        *raised = val > current;
        if (!**raised) return std::nullopt;
        return val;
    });
    return raised->has_value() ? **raised : val > before;
}

void UserPrefs::DeleteKey(std::string_view key) {
    PrefStore& store = Prefs::Store();
    const std::u16string scrambled = secKey(key);
    if (store.HasKey(scrambled))
        store.DeleteKey(scrambled);
    else
        store.DeleteKey(utf::ToUtf16(key));
}

// Empties the whole platform store, including entries that were not written through this class.
void UserPrefs::DeleteAll() { Prefs::Store().DeleteAll(); }

// Becomes true for an older plain entry only after a getter of the matching type has moved it.
bool UserPrefs::HasKey(std::string_view key) { return Prefs::Store().HasKey(secKey(key)); }

}  // namespace hf
