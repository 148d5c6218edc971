// The value codec: encoded forms, round trips, invariant number text, failures, and the counters.
#include "state/Base64.h"
#include "state/Security.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace hf {
namespace {

// Exercises Security's conversions between values and Base64 text, from exact encoded characters
// to rejected input, then its running counters and its loose conversions from JSON values. Text
// undoes only the Base64 layer, so a test can compare the number text inside an encoded value,
// while the unSec functions undo both layers. Text dereferences the decoded result unchecked, so
// it may be given only valid Base64. The counters are reached through static calls, so a value set
// in one test is still there in the next.
std::string Text(const std::string& sec) { return *base64::Decode(sec); }

TEST(Codec, IntegersRoundTripAtTheLimits) {
    for (std::int32_t v : {0, 1, -1, 42, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(Security::unSecInt(Security::secInt(v)), v);
        // The smallest value gives "-2147483648". Its digits without the sign are one above the
        // largest 32-bit int, so the sign has to be taken into account while parsing.
        EXPECT_EQ(Text(Security::secInt(v)), std::to_string(v));
    }
    // "5" is the byte 0x35. Its bits split into 13 and 16, which Base64 writes as N and Q, and two
    // padding signs fill the group.
    EXPECT_EQ(Security::secInt(5), "NQ==");
    EXPECT_EQ(Security::secInt(-1), "LTE=");
}

TEST(Codec, FloatsUseTheGeneralFormWithSevenSignificantDigits) {
    // Exponents from -4 to 6 in these rows stay plain and the ones outside use E with at least two
    // digits: 0.0001 against 1E-05, 1234567 against 1.234568E+07. The literal 9999999.5f lies
    // halfway between two floats and is already 10000000 before the codec sees it.
    const std::vector<std::pair<float, std::string>> cases = {{20.0f, "20"},
                                                              {12.5f, "12.5"},
                                                              {1.0f / 3.0f, "0.3333333"},
                                                              {0.00001f, "1E-05"},
                                                              {0.0001f, "0.0001"},
                                                              {1e8f, "1E+08"},
                                                              {1234567.0f, "1234567"},
                                                              {12345678.0f, "1.234568E+07"},
                                                              {-2.5f, "-2.5"},
                                                              {0.0f, "0"},
                                                              {123456.7f, "123456.7"},
                                                              {3.0e38f, "3E+38"},
                                                              {1.5e-45f, "1.401298E-45"},
                                                              {9999999.5f, "1E+07"},
                                                              {std::numeric_limits<float>::infinity(), "Infinity"},
                                                              {-20.0f, "-20"},
                                                              {9999999.0f, "9999999"},
                                                              {1e7f, "1E+07"},
                                                              {-1e7f, "-1E+07"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Text(Security::secFloat(value)), text) << value;
        if (text != "1.401298E-45") {  // std::stof refuses denormals
            // Compares with the parsed text, not with value, because writing may drop digits:
            // 12345678 is written 1.234568E+07 and comes back as 12345680.
            EXPECT_EQ(Security::unSecFloat(Security::secFloat(value)), std::stof(text == "Infinity" ? "inf" : text));
        }
    }
    // More than 7 significant digits come back rounded to 7.
    EXPECT_EQ(Security::unSecFloat(Security::secFloat(3.14159265f)), 3.141593f);
    // Eight digits become 1.677722E+07, so even a whole number that a float holds exactly can
    // change on its way through the codec.
    EXPECT_EQ(Security::unSecFloat(Security::secFloat(16777215.0f)), 16777220.0f);
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(Security::unSecFloat(Security::secFloat(std::numeric_limits<float>::quiet_NaN()))));
}

TEST(Codec, EmptyTextDecodesToZeroAndTextsRoundTrip) {
    // An empty encoded text is zero and no error, unlike an encoded blank, which unSecInt rejects
    // further down.
    EXPECT_EQ(Security::unSecInt(""), 0);
    EXPECT_EQ(Security::unSecFloat(""), 0.0f);
    EXPECT_EQ(Security::unSecString(""), "");
    // The explicit length of 3 keeps the zero byte and the b after it; without it the string would
    // end at "a".
    for (const std::string& s : std::vector<std::string>{"out", "in", "", "çé ✓ 🏀", std::string("a\0b", 3)})
        EXPECT_EQ(Security::unSecString(Security::secString(s)), s);
    EXPECT_EQ(Security::secString("in"), "aW4=");
    // Invalid UTF-8 in the decoded bytes is replaced, not reported.
    EXPECT_EQ(Security::unSecString(base64::Encode("a\xff"
                                                   "b\xe2\x82")),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(Codec, ParsingAcceptsWhiteSpaceSignsGroupsAndExponents) {
    // Encodes text that the codec itself would not write, so the number parser is reached behind a
    // valid Base64 layer.
    const auto enc = [](const char* t) { return base64::Encode(t); };
    EXPECT_EQ(Security::unSecInt(enc(" 42\t")), 42);
    EXPECT_EQ(Security::unSecInt(enc("+7")), 7);
    // Leading zeros do not mean octal: "-0012" is -12, not -10.
    EXPECT_EQ(Security::unSecInt(enc("-0012")), -12);
    EXPECT_EQ(Security::unSecFloat(enc("1,234.5")), 1234.5f);
    EXPECT_EQ(Security::unSecFloat(enc(" -2.5E-1 ")), -0.25f);
    EXPECT_EQ(Security::unSecFloat(enc(".5")), 0.5f);
    EXPECT_EQ(Security::unSecFloat(enc("1e3")), 1000.0f);
    EXPECT_EQ(Security::unSecFloat(enc("-Infinity")), -std::numeric_limits<float>::infinity());
    // Past the largest float, about 3.4e38, the result is infinity and no error, whereas an
    // integer out of range throws.
    EXPECT_EQ(Security::unSecFloat(enc("1e39")), std::numeric_limits<float>::infinity());
    // Whole numbers, short and long, and a text too long to decode on the stack.
    EXPECT_TRUE(std::signbit(Security::unSecFloat(enc("-0"))));
    EXPECT_EQ(Security::unSecFloat(enc("0000007")), 7.0f);
    EXPECT_EQ(Security::unSecFloat(enc("-9999999")), -9999999.0f);
    // The seven-digit limit belongs to writing. Reading uses all nine digits and gives the nearest
    // float, 123456792, not 123456800.
    EXPECT_EQ(Security::unSecFloat(enc("123456789")), 123456792.0f);
    EXPECT_EQ(Security::unSecInt(enc((std::string(70, ' ') + "5").c_str())), 5);
    EXPECT_EQ(Security::unSecFloat(enc((std::string(70, ' ') + "2.5").c_str())), 2.5f);
}

TEST(Codec, TextThatIsNotTheCodecsOutputFailsTheDecode) {
    const auto enc = [](const char* t) { return base64::Encode(t); };
    // Padding must be exact and the unused bits zero. "QQ==" would be valid, but "QR==" ends in R,
    // 17, whose low four bits are not all zero. "A===" holds six bits, too few for a byte.
    const std::vector<std::string> notBase64 = {"not base64!", "QQ=", "QR==", "A===", "====", "QQ==QQ==", "Q Q=", "NQ==\n"};
    for (const auto& s : notBase64) {
        EXPECT_THROW(Security::unSecInt(s), DecodeError) << s;
        EXPECT_THROW(Security::unSecFloat(s), DecodeError) << s;
        EXPECT_THROW(Security::unSecString(s), DecodeError) << s;
        // The try form reports the same bad input through its result and throws nothing.
        EXPECT_FALSE(Security::tryUnSecInt(s)) << s;
    }
    // The two long numbers lie one step beyond each end of the 32-bit range. C2 A0 is a no-break
    // space, which is not skipped as a group separator.
    for (const char* t : {"12a", "2147483648", "-2147483649", "1.5", " ", "+", "1 2", "0x10",
                          "4\xC2\xA0"
                          "2"})
        EXPECT_THROW(Security::unSecInt(enc(t)), DecodeError) << t;
    // A comma is a group sign only after a digit, so ",5" fails although "1,234.5" is read above.
    for (const char* t : {"abc", "1.2.3", "e5", "1e", ",5", "--1", "1.5f", "1.5-",
                          "4\xC2\xA0"
                          "2"})
        EXPECT_THROW(Security::unSecFloat(enc(t)), DecodeError) << t;
}

// A comma decimal point in the program's locale changes nothing: the codec writes and reads the
// invariant form, so a save moves between machines.
TEST(Codec, NumbersIgnoreACommaDecimalLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing here deletes it. The setting is global
    // to the process, which is why the previous one is kept and put back at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Created after the change, because a stream takes the global locale that is in force when it
    // is constructed.
    std::ostringstream proof;
    proof << 12.5;
    // An EXPECT_ check carries on after a failure and so still reaches the restore below; an
    // ASSERT_ would return and leave the comma locale to later tests.
    EXPECT_EQ(proof.str(), "12,5") << "the comma locale is not in force";
    EXPECT_EQ(Text(Security::secFloat(12.5f)), "12.5");
    EXPECT_EQ(Text(Security::secFloat(-1234.75f)), "-1234.75");
    EXPECT_EQ(Security::unSecFloat(base64::Encode("12.5")), 12.5f);
    EXPECT_EQ(Security::unSecFloat(base64::Encode("1,234.5")), 1234.5f);
    EXPECT_EQ(Security::getFloat(std::make_shared<nlohmann::json>("0.75")), 0.75f);
    std::locale::global(previous);
}

TEST(Counters, TimerCountsDownToExactlyZero) {
    Security::setTimer(20);
    // Small whole numbers are exact in a float, so twenty steps from 20 land on 0 with no rounding
    // residue.
    for (int i = 0; i < 20; ++i) Security::addTimer(-1);
    EXPECT_EQ(Security::getTimer(), 0.0f);
    // Negative zero compares equal to zero, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(Security::getTimer()));
}

TEST(Counters, FreshCounterStartsFromZeroAndSumsWrap) {
    // Holds only while nothing earlier in the process has touched this counter.
    EXPECT_EQ(Security::getTourTarget(), 0);
    Security::addTourTarget(300);
    EXPECT_EQ(Security::getTourTarget(), 300);
    Security::setScore(std::numeric_limits<std::int32_t>::max());
    // 2147483647 + 1 has to give -2147483648. Signed overflow is undefined in C++, so the sum must
    // be formed in a way that defines the wrap.
    Security::addScore(1);
    EXPECT_EQ(Security::getScore(), std::numeric_limits<std::int32_t>::min());
    Security::setBall(5);
    Security::addBall(-1);
    EXPECT_EQ(Security::getBall(), 4);
}

TEST(LooseConversions, AbsentEmptyAndWrongKinds) {
    using nlohmann::json;
    const DynamicValue absent;
    EXPECT_EQ(Security::getString(absent), "");
    EXPECT_EQ(Security::getInt(absent), 0);
    EXPECT_EQ(Security::getInt(std::make_shared<json>("")), 0);
    EXPECT_EQ(Security::getInt(std::make_shared<json>(" 17 ")), 17);
    EXPECT_EQ(Security::getInt(std::make_shared<json>(17)), 17);
    EXPECT_EQ(Security::getLong(std::make_shared<json>("9000000000")), 9000000000LL);
    // 9000000000 fits 64 bits but not 32, so the same text that getLong reads is an error here and
    // is not cut down.
    EXPECT_THROW(Security::getInt(std::make_shared<json>("9000000000")), DecodeError);
    EXPECT_EQ(Security::getFloat(std::make_shared<json>(2.5)), 2.5f);
    EXPECT_FALSE(Security::getBool(absent));
    EXPECT_TRUE(Security::getBool(std::make_shared<json>(true)));
    // A number is not taken for a truth value, although getInt accepts both numbers and text.
    EXPECT_THROW(Security::getBool(std::make_shared<json>(1)), TypeError);

    const DynamicValue a = Security::getArray(absent), b = Security::getArray(absent);
    EXPECT_TRUE(a->is_array() && a->empty());
    // Both lists are empty, so they can differ only by identity. A caller may therefore fill its
    // list without another caller seeing it.
    EXPECT_NE(a, b) << "a new list each time";
    const DynamicValue list = std::make_shared<json>(json::array({1, 2}));
    EXPECT_EQ(Security::getArray(list), list) << "the same list, not a copy";
    EXPECT_THROW(Security::getArray(std::make_shared<json>("x")), TypeError);
}

}  // namespace
}  // namespace hf
