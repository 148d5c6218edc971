/*
 * Turns stored entries into one line of JSON, pairing each value with a type name taken from the
 * alternative its variant holds.
 */
#include "platform/prefs/PrefsDump.h"

#include "platform/prefs/JsonText.h"

#include <cmath>
#include <limits>

namespace hf::prefs {

const char* StoredTypeName(const StoredValue& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "text";
    }
}

std::string StoredValueJson(const StoredValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        // Floats are stored widened to doubles: print the float they came from when they did.
        if (std::fabs(*d) <= std::numeric_limits<float>::max()) {
            // The range check keeps this narrowing defined and sends infinities and NaN past it. A
            // stored 0.1f survives the round trip and is printed as a float; the double 0.1 does
            // not, so it is printed as a double.
            const auto f = static_cast<float>(*d);
            if (static_cast<double>(f) == *d) return json_text::Number(f);
        }
        return json_text::Number(*d);
    }
    return json_text::Quote(std::string_view(std::get<std::string>(value)));
}

std::string DumpJson(const std::vector<StoredEntry>& entries) {
    std::string out = "{\"entries\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        // Quote gets the key as 16-bit codes, since keys need not be valid text.
        out += "{\"key\":" + json_text::Quote(std::u16string_view(entries[i].key)) + ",\"type\":\"" + StoredTypeName(entries[i].value) +
               "\",\"value\":" + StoredValueJson(entries[i].value) + "}";
    }
    return out + "]}";
}

}  // namespace hf::prefs
