// Copying the short pieces that tag writers put together, without a library call for each.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace base {

// Copies the bytes to `to` and gives the end of the copy. Up to 32 bytes go as two overlapping
// fixed-size copies, which the compiler writes as plain loads and stores; longer pieces go to memcpy.
inline char* putBytes(char* to, std::string_view bytes) {
    const std::size_t n = bytes.size();
    const char* from = bytes.data();
    if (n > 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
    return to + n;
}

}   // namespace base
