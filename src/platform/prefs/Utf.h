#pragma once
// Text conversions: the preference store's keys are sequences of 16-bit codes, its values and the
// rest of the program (the text field's edits among them) speak UTF-8.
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

// One code point appended to UTF-8 text.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace hf::utf
