// The Windows-1252 table: Latin-1 except for 0x80-0x9F.
#include "base/windows1252.h"

#include <array>

#include "base/utf8.h"

namespace base {
namespace {

// Converts text between Windows-1252 bytes and UTF-8, with the code point as the meeting place.
// Decoding turns one byte at a time into a code point and encodes that; encoding walks the UTF-8
// by characters, with the help of base/utf8.h, and searches this table backwards. The table is
// indexed by byte - 0x80, since outside 0x80-0x9F a byte is its own code point.
constexpr std::array<char32_t, 32> HIGH{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte carries the top bits and each later byte six more: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}   // namespace

char32_t windows1252ToUnicode(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? HIGH[byte - 0x80] : byte; }

int unicodeToWindows1252(char32_t c) {
    // 0x80-0x9F must go to the search: 0x81 is found at index 1, while 0x80 gives -1, its slot
    // holding 0x20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < HIGH.size(); ++i)
        if (HIGH[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up grow to two or three; the spare eighth only saves reallocations.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::string windows1252FromUtf8(std::string_view utf8, Unmappable unmappable) {
    std::string out;
    out.reserve(utf8.size());
    for (int i = 0; i < static_cast<int>(utf8.size());) {
        const int n = characterLength(utf8, i, true);
        // The byte is copied without a lookup, which is how ill-formed input passes through.
        if (n == 1) {
            out += utf8[i++];
            continue;
        }
        const char32_t c = characterAt(utf8, i, n);
        const int byte = unicodeToWindows1252(c);
        // U+0416 has no byte, so it becomes "&#1046;" or a question mark.
        if (byte >= 0)
            out += static_cast<char>(byte);
        else if (unmappable == Unmappable::CharacterReference)
            out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        else
            out += '?';
        i += n;
    }
    return out;
}

}   // namespace base
