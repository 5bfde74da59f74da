// Windows-1252, the encoding of a page that is not valid UTF-8, and its way to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace base {

// Every byte has a character; the five bytes Windows-1252 leaves unassigned keep their C1 code
// points, so that every byte comes back unchanged.
char32_t windows1252ToUnicode(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 has none.
int unicodeToWindows1252(char32_t c);

std::string utf8FromWindows1252(std::string_view bytes);
// What to write for a character that Windows-1252 cannot hold.
enum class Unmappable { QuestionMark, CharacterReference };
// Ill-formed UTF-8 bytes go through unchanged.
std::string windows1252FromUtf8(std::string_view utf8, Unmappable unmappable);

}   // namespace base
