// ASCII case-blind matching.
#include "base/ascii_case.h"

#include <cstring>

namespace base {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}   // namespace

bool MatchesIgnoringCase(std::string_view text, std::size_t at, std::string_view pattern) {
    // The offset is tested first because the sizes are unsigned: with at 5 in a text of 3, the
    // subtraction would wrap to a huge number and let the loop read past the end.
    if (at > text.size() || text.size() - at < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (lower(text[at + i]) != lower(pattern[i])) return false;
    return true;
}

// The first character is found with memchr when it is no letter, as in every tag pattern.
std::size_t FindIgnoringCase(std::string_view text, std::string_view pattern, std::size_t from) {
    const char first = pattern.front();
    // Either case counts as a letter: 'T' is changed by lower, 't' falls in the range, while '<'
    // does neither and takes the memchr path.
    const bool letter = lower(first) != first || (first >= 'a' && first <= 'z');
    for (std::size_t at = from; at < text.size();) {
        if (letter) {
            if (lower(text[at]) != lower(first)) {
                ++at;
                continue;
            }
        } else {
            const void* hit = std::memchr(text.data() + at, first, text.size() - at);
            if (!hit) return std::string_view::npos;
            at = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        }
        // A hit too near the end for the whole pattern is refused by the length test there, so no
        // bound is needed here.
        if (MatchesIgnoringCase(text, at, pattern)) return at;
        ++at;
    }
    return std::string_view::npos;
}

}   // namespace base
