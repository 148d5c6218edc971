// The codec's decoders on arbitrary text: nothing crashes, what decodes as Base64 is the canonical
// form, decoded texts are valid UTF-8, every encoder output decodes, and keys unscramble.
#include "platform/prefs/Utf.h"
#include "state/Base64.h"
#include "state/NumberText.h"
#include "state/Security.h"
#include "state/UserPrefs.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hf;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto bytes = base64::Decode(text); bytes && base64::Encode(*bytes) != text) std::abort();
    if (auto s = Security::tryUnSecString(text); s && !utf::IsValid(*s)) std::abort();
    if (auto i = Security::tryUnSecInt(text); i && Security::unSecInt(Security::secInt(*i)) != *i) std::abort();
    if (auto f = Security::tryUnSecFloat(text); f && !Security::tryUnSecFloat(Security::secFloat(*f))) std::abort();

    // The number parsers and the UTF-8 tools on the raw text as well.
    if (auto i = number_text::ParseInt32(text); i && number_text::ParseInt32(number_text::FormatInt(*i)) != i) std::abort();
    if (auto f = number_text::ParseFloat(text); f && !std::isnan(*f) && !number_text::ParseFloat(number_text::FormatFloat(*f))) std::abort();
    const std::string clean = utf::Sanitize(text);
    if (!utf::IsValid(clean) || utf::ToUtf8(utf::ToUtf16(clean)) != clean) std::abort();

    // Scrambling inverts exactly for key codes 1 to 255.
    std::u16string codes;
    for (unsigned char c : text)
        if (c) codes += static_cast<char16_t>(c);
    std::u16string scrambled;
    for (std::size_t i = 0; i < codes.size(); ++i)
        scrambled += static_cast<char16_t>((codes[i] + UserPrefs::kScrambleKey[i % UserPrefs::kScrambleKey.size()]) % 255);
    if (UserPrefs::unsecKey(scrambled) != codes) std::abort();
    return 0;
}
