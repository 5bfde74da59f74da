// The piece size: the command line's number of kilobytes as a count of characters.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t defaultPieceSize = 8 * 1024;

// The usual decimal rule: leading blanks and a sign allowed, stops at the first non-digit,
// no digits gives 0. Saturates instead of overflowing on very long digit strings.
std::int64_t decimalValue(std::string_view text);

// 1024 times the decimal value of the argument, clamped to the signed 32-bit range, so that a
// huge size gives the largest pieces possible instead of a wrapped, arbitrary size.
std::int32_t pieceSizeOf(std::string_view argument);
