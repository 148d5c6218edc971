/*
 * Turns values into Base64 text and back, and keeps the match counters in that form. The sec
 * functions format and encode; the tryUnSec ones decode, repair and parse, with nullopt for bad
 * text; the unSec ones wrap those and throw instead. Each add function decodes its counter, sums
 * and encodes again, so a counter whose text does not decode throws and stays as it was. The
 * counters are static and shared by all callers.
 */
#include "state/Security.h"

#include "platform/prefs/Utf.h"
#include "state/Base64.h"
#include "state/NumberText.h"

#include <fmt/format.h>

#include <algorithm>

namespace hf {
namespace {
// The decoded text of a non-empty codec value; nullopt when it is not Base64.
std::optional<std::string> DecodedText(std::string_view sec) {
    auto bytes = base64::Decode(sec);
    if (!bytes) return std::nullopt;
    return utf::Sanitize(*bytes);
}

// A number's codec text is short: it decodes on the stack, and when its bytes are plain ASCII they
// need no UTF-8 repair. Longer texts, and any other bytes, go the general way.
template <class T> std::optional<T> ParsedNumber(std::string_view sec, std::optional<T> (*parse)(std::string_view)) {
    char bytes[48];
    // Four characters carry three bytes, so 64 characters fill the 48-byte buffer, while 68 would
    // need 51 and go the general way. The number 20 is encoded as "MjA=", far below the limit.
    if (sec.size() / 4 * 3 <= sizeof bytes) {
        const auto count = base64::DecodeInto(sec, bytes);
        if (!count) return std::nullopt;
        const std::string_view text(bytes, *count);
        if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return parse(text);
    }
    auto text = DecodedText(sec);
    return text ? parse(*text) : std::nullopt;
}

template <class T> T OrThrow(std::optional<T> value, std::string_view sec, const char* kind) {
    // At most 64 characters of the text are quoted, so a long damaged value does not fill the
    // message.
    if (!value) throw DecodeError(fmt::format("\"{}\" is not an encoded {}", sec.substr(0, 64), kind));
    return std::move(*value);
}

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic: 2147483647 +
    // 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

std::string Security::secInt(std::int32_t val) { return base64::Encode(number_text::FormatInt(val)); }
std::string Security::secFloat(float val) { return base64::Encode(number_text::FormatFloat(val)); }
std::string Security::secString(std::string_view val) { return base64::Encode(val); }

std::optional<std::int32_t> Security::tryUnSecInt(std::string_view sec) {
    // Needed before parsing, because ParseInt32 takes no empty text for a number; a counter read
    // before its first set gives 0 this way.
    if (sec.empty()) return 0;
    return ParsedNumber(sec, number_text::ParseInt32);
}

std::optional<float> Security::tryUnSecFloat(std::string_view sec) {
    if (sec.empty()) return 0.0f;
    return ParsedNumber(sec, number_text::ParseFloat);
}

std::optional<std::string> Security::tryUnSecString(std::string_view sec) {
    if (sec.empty()) return std::string();
    return DecodedText(sec);
}

std::int32_t Security::unSecInt(std::string_view sec) { return OrThrow(tryUnSecInt(sec), sec, "integer"); }
float Security::unSecFloat(std::string_view sec) { return OrThrow(tryUnSecFloat(sec), sec, "float"); }
std::string Security::unSecString(std::string_view sec) { return OrThrow(tryUnSecString(sec), sec, "text"); }

void Security::setTimer(float val) { gameTimer = secFloat(val); }
float Security::getTimer() { return unSecFloat(gameTimer); }
// The sum passes through FormatFloat each time, so it is rounded to at most 7 significant digits:
// 123.45678 is kept as 123.4568.
void Security::addTimer(float val) { gameTimer = secFloat(unSecFloat(gameTimer) + val); }

void Security::setBall(std::int32_t val) { gameBall = secInt(val); }
std::int32_t Security::getBall() { return unSecInt(gameBall); }
// A negative value subtracts: a counter of 5 with -1 added is stored as 4.
void Security::addBall(std::int32_t val) { gameBall = secInt(WrappingSum(unSecInt(gameBall), val)); }

void Security::setScore(std::int32_t val) { gameScore = secInt(val); }
std::int32_t Security::getScore() { return unSecInt(gameScore); }
void Security::addScore(std::int32_t val) { gameScore = secInt(WrappingSum(unSecInt(gameScore), val)); }

void Security::setLevel(std::int32_t val) { gameLevel = secInt(val); }
std::int32_t Security::getLevel() { return unSecInt(gameLevel); }
void Security::addLevel(std::int32_t val) { gameLevel = secInt(WrappingSum(unSecInt(gameLevel), val)); }

void Security::setTourLevel(std::int32_t val) { tourLevel = secInt(val); }
std::int32_t Security::getTourLevel() { return unSecInt(tourLevel); }
void Security::addTourLevel(std::int32_t val) { tourLevel = secInt(WrappingSum(unSecInt(tourLevel), val)); }

void Security::setTourTarget(std::int32_t val) { tourTarget = secInt(val); }
std::int32_t Security::getTourTarget() { return unSecInt(tourTarget); }
void Security::addTourTarget(std::int32_t val) { tourTarget = secInt(WrappingSum(unSecInt(tourTarget), val)); }

}  // namespace hf
