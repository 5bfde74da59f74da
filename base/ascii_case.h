// Comparing and finding ASCII patterns without regard to letter case.
#pragma once

#include <cstddef>
#include <string_view>

namespace base {

// True when the text holds the pattern at the offset, ASCII letters compared without case.
bool MatchesIgnoringCase(std::string_view text, std::size_t at, std::string_view pattern);
// The first offset at or after from where the pattern stands, or npos. The pattern is not empty.
std::size_t FindIgnoringCase(std::string_view text, std::string_view pattern, std::size_t from);

}   // namespace base
