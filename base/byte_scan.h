// Finding one byte value in eight bytes at a time.
#pragma once

#include <cstdint>

namespace base {

// 0x80 in each byte of the word that equals the byte value, 0 in every other: exact in every
// byte, not only in the lowest match.
inline std::uint64_t byteMatches(std::uint64_t word, char byte) {
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t LOW_BITS = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = word ^ (ONES * static_cast<unsigned char>(byte));
    return ~(((x & LOW_BITS) + LOW_BITS) | x | LOW_BITS);
}

}   // namespace base
