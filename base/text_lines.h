// Line arithmetic over a text whose lines end at CR LF, a lone CR or a lone LF.
#pragma once

#include <string_view>

namespace base {

int lineCountOf(std::string_view text);
int lineStartOf(std::string_view text, int line);   // -1 past the last line
int lineOfOffset(std::string_view text, int offset);
int lineEndOf(std::string_view text, int lineStart);     // offset of the line end (or the text's end)
int lineEndLength(std::string_view text, int lineEnd);   // 0, 1 or 2

}   // namespace base
