// The piece size: the command line's number of kilobytes as a count of characters.
#include "piece_size.h"

#include <algorithm>
#include <limits>

namespace {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Any value beyond this clamps the same way, so accumulating stops growing here.
constexpr std::int64_t saturation = std::int64_t{1} << 40;

}   // namespace

std::int64_t decimalValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) value = std::min(value * 10 + (text[at] - '0'), saturation);
    return negative ? -value : value;
}

std::int32_t pieceSizeOf(std::string_view argument) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t characters = decimalValue(argument) * 1024;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(characters, Limits::min(), Limits::max()));
}
