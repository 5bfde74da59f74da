// Finding one byte value in a text eight bytes at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace base {

// 0x80 in each byte of the word that equals the byte value, 0 in every other: exact in every
// byte, not only in the lowest match.
inline std::uint64_t byteMatches(std::uint64_t word, char byte) {
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t LOW_BITS = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = word ^ (ONES * static_cast<unsigned char>(byte));
    return ~(((x & LOW_BITS) + LOW_BITS) | x | LOW_BITS);
}

// Calls visit(offset) for every offset of the byte in the text, in ascending order. The word's
// lowest byte must be the text's first, so big-endian machines take the bytes one by one.
template <typename Visit>
void forEachByte(std::string_view text, char byte, Visit visit) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
            for (std::uint64_t hits = byteMatches(word, byte); hits != 0; hits &= hits - 1)
                visit(i + static_cast<std::size_t>(std::countr_zero(hits)) / 8);
        }
    }
    for (; i < text.size(); ++i)
        if (text[i] == byte) visit(i);
}

}   // namespace base
