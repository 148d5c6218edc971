#pragma once
// The game's value codec and the six counters of the running match, which exist only in encoded
// form. A value becomes text (numbers in the invariant form: full stop, hyphen), the text its UTF-8
// bytes, the bytes standard Base64. The preference store keeps every value this way.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hf {

// A non-empty text that is not the codec's output of the expected kind.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A loose conversion given a value of another kind.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dynamically typed value for the loose conversions; nullptr (or JSON null) is an absent value.
using DynamicValue = std::shared_ptr<nlohmann::json>;

class Security {
public:
    Security() = delete;

    static std::string secInt(std::int32_t val);
    static std::string secFloat(float val);
    static std::string secString(std::string_view val);
    // The empty text decodes to 0, 0 and the empty text; anything else that does not decode throws
    // DecodeError. Invalid UTF-8 in the decoded bytes becomes U+FFFD.
    static std::int32_t unSecInt(std::string_view sec);
    static float unSecFloat(std::string_view sec);
    static std::string unSecString(std::string_view sec);
    // The same decoders for callers that recover: nullopt where those throw.
    static std::optional<std::int32_t> tryUnSecInt(std::string_view sec);
    static std::optional<float> tryUnSecFloat(std::string_view sec);
    static std::optional<std::string> tryUnSecString(std::string_view sec);

    // The match counters. Integer sums wrap as 32-bit two's complement.
    static void setTimer(float val);
    static float getTimer();
    static void addTimer(float val);
    static void setBall(std::int32_t val);
    static std::int32_t getBall();
    static void addBall(std::int32_t val);
    static void setScore(std::int32_t val);
    static std::int32_t getScore();
    static void addScore(std::int32_t val);
    static void setLevel(std::int32_t val);
    static std::int32_t getLevel();
    static void addLevel(std::int32_t val);
    static void setTourLevel(std::int32_t val);
    static std::int32_t getTourLevel();
    static void addTourLevel(std::int32_t val);
    static void setTourTarget(std::int32_t val);
    static std::int32_t getTourTarget();
    static void addTourTarget(std::int32_t val);

    // Loose conversions of a value that may be absent.
    static std::string getString(const DynamicValue& val);
    static std::int32_t getInt(const DynamicValue& val);  // absent or empty text → 0; else parsed (DecodeError)
    static std::int64_t getLong(const DynamicValue& val);
    static float getFloat(const DynamicValue& val);
    static bool getBool(const DynamicValue& val);           // absent → false; not a boolean → TypeError
    static DynamicValue getArray(const DynamicValue& val);  // absent → a new empty list; the same list otherwise

private:
    static inline std::string gameTimer;
    static inline std::string gameBall;
    static inline std::string gameScore;
    static inline std::string gameLevel;
    static inline std::string tourLevel;
    static inline std::string tourTarget;
};

}  // namespace hf
