// The tag case over ASCII and the Latin-1 letters, in either encoding of the document.
#include "markup/tag_case.h"

#include "base/app_state.h"

namespace markup {
namespace {

enum class LetterCase { Upper, Lower };

// Latin-1 letters come in pairs 0x20 apart: U+00C0..U+00DE and U+00E0..U+00FE, without the
// multiplication and division signs. The same holds for the Windows-1252 bytes and for the
// second byte of their UTF-8 forms (0xC3 0x80..0x9E, 0xC3 0xA0..0xBE).
unsigned char convertLatin1(unsigned char code, LetterCase to) {
    const unsigned char low = code & 0x3F;   // position within the block of 64
    const bool upperBlock = low < 0x20;
    if (low == 0x17 || low == 0x37 || low == 0x1F || low == 0x3F) return code;   // × ÷ ß ÿ
    if (to == LetterCase::Upper && !upperBlock) return static_cast<unsigned char>(code - 0x20);
    if (to == LetterCase::Lower && upperBlock) return static_cast<unsigned char>(code + 0x20);
    return code;
}

char convertAscii(char c, LetterCase to) {
    if (to == LetterCase::Upper && c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (to == LetterCase::Lower && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// The byte at `at` as the text has it in the letter case `to`. A UTF-8 letter of Latin-1 is 0xC3
// and a second byte, and only the second byte changes; in a valid UTF-8 text every byte that
// follows 0xC3 is such a second byte.
char convertedAt(std::string_view text, std::size_t at, LetterCase to, TextEncoding encoding) {
    const auto code = static_cast<unsigned char>(text[at]);
    if (code < 0x80) return convertAscii(text[at], to);
    const bool latin1Letter = encoding == TextEncoding::Ansi
                                  ? code >= 0xC0
                                  : code < 0xC0 && at > 0 && static_cast<unsigned char>(text[at - 1]) == 0xC3;
    return latin1Letter ? static_cast<char>(convertLatin1(code, to)) : text[at];
}

std::string converted(std::string_view text, LetterCase to, TextEncoding encoding) {
    std::string out(text);
    for (std::size_t at = 0; at < text.size(); ++at) out[at] = convertedAt(text, at, to, encoding);
    return out;
}

}   // namespace

TextEncoding EncodingOf(const platform::EditControl& edit) {
    return edit.isUtf8() ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

std::string ApplyTagCase(std::string_view text, TextEncoding encoding) {
    const int style = base::app().options.TagStyle;
    if (style != 0 && style != 1) return std::string(text);
    return converted(text, style == 0 ? LetterCase::Upper : LetterCase::Lower, encoding);
}

std::string LowerCase(std::string_view text, TextEncoding encoding) {
    return converted(text, LetterCase::Lower, encoding);
}

char LowerCaseAt(std::string_view text, std::size_t at, TextEncoding encoding) {
    return convertedAt(text, at, LetterCase::Lower, encoding);
}

}   // namespace markup
