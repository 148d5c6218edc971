#include "state/DecodedPrefs.h"

#include "platform/prefs/JsonText.h"
#include "platform/prefs/PrefsDump.h"
#include "platform/prefs/Utf.h"
#include "state/PrefKeys.h"
#include "state/Security.h"
#include "state/UserPrefs.h"

#include <map>

namespace hf {
namespace {
bool IsPrintableAscii(std::u16string_view key) {
    if (key.empty()) return false;
    for (char16_t c : key)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// The decoded value as JSON, or nullopt when it does not decode as the key's type.
std::optional<std::string> DecodedValueJson(PrefType type, const std::string& stored) {
    switch (type) {
        case PrefType::Int:
            if (auto v = Security::tryUnSecInt(stored)) return std::to_string(*v);
            break;
        case PrefType::Float:
            if (auto v = Security::tryUnSecFloat(stored)) return json_text::Number(*v);
            break;
        case PrefType::Text:
            if (auto v = Security::tryUnSecString(stored)) return json_text::Quote(std::string_view(*v));
            break;
    }
    return std::nullopt;
}

std::string Object(const std::map<std::string, std::string>& members) {
    std::string out = "{";
    for (const auto& [key, value] : members) out += (out.size() > 1 ? ", " : "") + key + ": " + value;
    return out + "}";
}
}  // namespace

std::string DecodedPrefsJson(const std::vector<StoredEntry>& entries) {
    std::map<std::string, std::string> decoded, legacy, undecodable;  // quoted key → JSON value
    for (const auto& entry : entries) {
        // Scrambled entries are always text, and a printable key scrambles to codes above 128:
        // an entry whose key unscrambles to printable text is the game's own.
        const auto* text = std::get_if<std::string>(&entry.value);
        const std::u16string key = UserPrefs::unsecKey(entry.key);
        if (text && IsPrintableAscii(key)) {
            const std::string name = utf::ToUtf8(key);
            const std::string quoted = json_text::Quote(std::string_view(name));
            if (auto value = DecodedValueJson(PrefKey::TypeOf(name).value_or(PrefType::Text), *text))
                decoded[quoted] = *value;
            else
                undecodable[quoted] = json_text::Quote(std::string_view(*text));
        } else {
            legacy[json_text::Quote(std::u16string_view(entry.key))] = prefs::StoredValueJson(entry.value);
        }
    }
    if (!legacy.empty()) decoded["\"legacy\""] = Object(legacy);
    if (!undecodable.empty()) decoded["\"undecodable\""] = Object(undecodable);
    return Object(decoded);
}

}  // namespace hf
