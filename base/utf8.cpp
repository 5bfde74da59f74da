// UTF-8 checks.
#include "base/utf8.h"

namespace base {
namespace {

// Length of a well-formed sequence starting at i, or 0.
int sequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    int n;
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out, as they could only spell values below 0x80, which take one byte.
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // The raised lower bound refuses values that fit in two bytes; the one for 0xF0 does the
        // same for three.
        if (b == 0xE0) lo = 0xA0;
        // Keeps out the surrogates, 0xD800 to 0xDFFF.
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        // Anything higher would pass 0x10FFFF, the last code point.
        if (b == 0xF4) hi = 0x8F;
    } else
        return 0;
    // Must come before the reads below, which would otherwise run past a sequence cut by the
    // text's end.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (int k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

}   // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = sequenceLength(text, i);
        if (n == 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

int characterLength(std::string_view text, int offset, bool utf8) {
    if (offset < 0 || offset >= static_cast<int>(text.size())) return 0;
    if (!utf8) return 1;
    const int n = sequenceLength(text, offset);
    // A malformed byte counts as a character of its own, so a caller stepping by the result still
    // moves on.
    return n == 0 ? 1 : n;
}

// Decodes without checking: all length bytes must lie in the text and be well formed. The bytes C3
// A9 give 3 << 6 | 0x29 = 0xE9.
char32_t characterAt(std::string_view text, int offset, int length) {
    const auto b = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>(text[offset + k])); };
    switch (length) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

int characterStart(std::string_view text, int offset) {
    const auto continues = [&](int i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    if (offset <= 0 || offset >= static_cast<int>(text.size())) return offset;
    // Three steps suffice, as a sequence has at most four bytes; this also bounds the walk through
    // stray continuation bytes.
    for (int back = 0; back < 3 && offset > 0 && continues(offset); ++back) --offset;
    return offset;
}

std::string_view cutWhole(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Text that is not valid UTF-8 is cut at the exact byte. In valid text 61 C3 A9 with a limit
    // of 2, the cut moves back to 1.
    const int cut = isValidUtf8(text) ? characterStart(text, static_cast<int>(maxBytes)) : static_cast<int>(maxBytes);
    return text.substr(0, static_cast<std::size_t>(cut));
}

}   // namespace base
