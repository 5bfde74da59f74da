// UTF-8 validity and character boundaries: a document that is valid UTF-8 is treated as UTF-8,
// any other as Windows-1252.
#pragma once

#include <cstddef>
#include <string_view>

namespace base {

bool isValidUtf8(std::string_view text);
// Length of the character that starts at offset: the whole UTF-8 sequence in a UTF-8 text, else 1.
int characterLength(std::string_view text, int offset, bool utf8);
// The character at offset, whose length characterLength gives: its code point for a UTF-8
// sequence, the byte itself for a length of 1.
char32_t characterAt(std::string_view text, int offset, int length);
// The start of the character that holds offset in a valid UTF-8 text: an offset between the
// bytes of a character moves back to its first byte.
int characterStart(std::string_view text, int offset);
// At most maxBytes of the text; a text that is valid UTF-8 is cut between characters, never inside one.
std::string_view cutWhole(std::string_view text, std::size_t maxBytes);

}   // namespace base
