#pragma once
// Text conversions the preference store needs: keys are sequences of 16-bit codes, values and the
// rest of the program speak UTF-8.
#include <string>
#include <string_view>

namespace hf::utf {

// Every invalid or truncated UTF-8 sequence becomes U+FFFD (one per maximal invalid subpart, the
// usual decoder convention), so the result is always valid UTF-8.
std::string Sanitize(std::string_view bytes);
bool IsValid(std::string_view bytes);

// UTF-8 to 16-bit codes (invalid sequences become U+FFFD) and back (a lone surrogate becomes U+FFFD).
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view codes);

}  // namespace hf::utf
