// The tag case: generated markup in upper case, lower case or as written, after the TagStyle option.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/edit_control.h"

namespace markup {

// A document that is valid UTF-8 is UTF-8; any other is Windows-1252.
enum class TextEncoding { Ansi, Utf8 };

TextEncoding EncodingOf(const platform::EditControl& edit);

// TagStyle 0 gives upper case, 1 lower case, any other value the text unchanged. ASCII letters and
// the Latin-1 letters change: as UTF-8 sequences in a UTF-8 document, as single bytes in an ANSI one.
std::string ApplyTagCase(std::string_view text, TextEncoding encoding);

// The same letters in lower case whatever TagStyle says; the length never changes, so offsets
// into the result are offsets into the text.
std::string LowerCase(std::string_view text, TextEncoding encoding);
// The byte at `at` of LowerCase(text), without making the whole of it.
char LowerCaseAt(std::string_view text, std::size_t at, TextEncoding encoding);

}   // namespace markup
