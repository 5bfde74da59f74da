// A 64-bit FNV-1a hash of bytes: to tell whether a file still holds the bytes recorded for it, and
// to give a long name a short one of fixed length.
#pragma once

#include <cstdint>
#include <string_view>

namespace base {

inline std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}   // namespace base
