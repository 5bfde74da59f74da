// The UTF-8 and decimal helpers against plain definitions of their rules.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/decimal.h"
#include "base/utf8.h"
#include "fuzz/fuzz_input.h"

namespace {

// Well-formed UTF-8 as the Unicode standard's table 3-7 gives it, one byte at a time.
bool plainValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Past the end the lookup gives 0x100, above every upper bound used below, so a sequence
        // cut short fails the range tests without a length check of its own.
        const auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0x100u; };
        const unsigned b = at(i);
        std::size_t n = 0;
        // Only the second byte's range varies. The narrowed bounds shut out overlong forms (E0,
        // F0), surrogates (ED) and values above U+10FFFF (F4): E0 80 80 fails because 80 is below
        // A0.
        unsigned lo = 0x80, hi = 0xBF;
        if (b < 0x80)
            n = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            n = 2;
        else if (b == 0xE0)
            n = 3, lo = 0xA0;
        else if (b == 0xED)
            n = 3, hi = 0x9F;
        else if (b >= 0xE1 && b <= 0xEF)
            n = 3;
        else if (b == 0xF0)
            n = 4, lo = 0x90;
        else if (b == 0xF4)
            n = 4, hi = 0x8F;
        else if (b >= 0xF1 && b <= 0xF3)
            n = 4;
        else
            return false;
        if (n > 1 && (at(i + 1) < lo || at(i + 1) > hi)) return false;
        for (std::size_t k = 2; k < n; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return false;
        i += n;
    }
    return true;
}

int plainDecimal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Unsigned arithmetic wraps modulo 2^32 where a signed int would overflow, which is undefined:
    // "4294967297" gives 1.
    std::uint32_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(s[i] - '0');
    // The sign is applied while still unsigned: "-5" becomes 4294967291, which converts to -5.
    // Text with no digits gives 0.
    return static_cast<int>(negative ? 0u - value : value);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool utf8 = base::isValidUtf8(text);
    if (utf8 != plainValidUtf8(text)) std::abort();
    // Stepping by characters lands exactly on the end, and in a UTF-8 text each step is one sequence.
    std::size_t at = 0;
    while (at < text.size()) {
        const int length = base::characterLength(text, static_cast<int>(at), utf8);
        // In text that is not UTF-8 each step must be one byte. The lower bound also keeps the
        // loop moving, since a length of 0 would never end it.
        if (length < 1 || length > 4 || (!utf8 && length != 1)) std::abort();
        if (utf8 && !plainValidUtf8(text.substr(at, static_cast<std::size_t>(length)))) std::abort();
        at += static_cast<std::size_t>(length);
    }
    // A last step reaching beyond the text would leave the loop with the position past the end.
    if (at != text.size()) std::abort();
    if (base::DecimalValue(text) != plainDecimal(text)) std::abort();
    return 0;
}
