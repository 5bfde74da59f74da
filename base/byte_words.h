// Up to sixteen bytes held as two words, for hashing and comparing short names in registers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace base {

// The first byte lowest in low, the ninth lowest in high; zero past the last byte.
struct ByteWords {
    std::uint64_t low = 0, high = 0;
};

// Eight bytes, the first lowest, whatever the machine's byte order.
inline std::uint64_t littleWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The n bytes (n at most 16) as two words, read as overlapping pieces so that no byte past them
// is read.
inline ByteWords loadWords(const char* bytes, std::size_t n) {
    if (n >= 8) return {littleWord(bytes), n > 8 ? littleWord(bytes + n - 8) >> (8 * (16 - n)) : 0};
    std::uint64_t low = 0;
    if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&last, bytes + n - 4, sizeof last);
        if constexpr (std::endian::native == std::endian::big) {
            first = __builtin_bswap32(first);
            last = __builtin_bswap32(last);
        }
        return {first | std::uint64_t{last} << (8 * (n - 4)), 0};
    }
    for (std::size_t i = 0; i < n; ++i) low |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return {low, 0};
}

}   // namespace base
