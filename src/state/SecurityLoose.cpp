// Security's loose conversions of dynamically typed values.
#include "state/NumberText.h"
#include "state/Security.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hf {
namespace {
// Turns a dynamic value into a string, number, boolean or list: absent or null input gives an
// empty or zero result, numbers are parsed from the value's text form, and booleans and lists must
// already have the right type.
bool Absent(const DynamicValue& val) { return !val || val->is_null(); }

// Callers rule out null first. Strings come back without JSON quotes, while lists and objects
// become their JSON text.
std::string TextForm(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_number_integer()) return number_text::FormatInt(v.get<std::int64_t>());
    if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
    if (v.is_number_float()) return fmt::format("{}", v.get<double>());
    return v.dump();
}

// Empty text counts as zero, but text the parser rejects throws, quoting at most its first 64
// bytes.
template <class T> T Parsed(const DynamicValue& val, std::optional<T> (*parse)(std::string_view), const char* kind) {
    if (Absent(val)) return T{};
    const std::string text = TextForm(*val);
    if (text.empty()) return T{};
    auto value = parse(text);
    if (!value) throw DecodeError(fmt::format("\"{}\" is not {}", text.substr(0, 64), kind));
    return *value;
}
}  // namespace

std::string Security::getString(const DynamicValue& val) { return Absent(val) ? std::string() : TextForm(*val); }

// The number 12 and the string "12" both reach the parser as the same text.
std::int32_t Security::getInt(const DynamicValue& val) { return Parsed<std::int32_t>(val, number_text::ParseInt32, "a 32-bit integer"); }
std::int64_t Security::getLong(const DynamicValue& val) { return Parsed<std::int64_t>(val, number_text::ParseInt64, "a 64-bit integer"); }
float Security::getFloat(const DynamicValue& val) { return Parsed<float>(val, number_text::ParseFloat, "a float"); }

// No text is parsed here, so 1 or "True" throws.
bool Security::getBool(const DynamicValue& val) {
    if (Absent(val)) return false;
    if (!val->is_boolean()) throw TypeError(fmt::format("{} is not a boolean", val->dump()));
    return val->get<bool>();
}

DynamicValue Security::getArray(const DynamicValue& val) {
    if (Absent(val)) return std::make_shared<nlohmann::json>(nlohmann::json::array());
    if (!val->is_array()) throw TypeError(fmt::format("{} is not a list", val->dump()));
    return val;
}

}  // namespace hf
