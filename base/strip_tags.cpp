// The tag-stripping rule: byte by byte, and on x86 processors with SSSE3 sixty-four bytes at a
// time, which gives the same bytes.
#include "base/strip_tags.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define MARQUILL_STRIP_BLOCKS 1
#endif

namespace base {
namespace {

// Copies the bytes outside tags; inside says whether the text starts within a tag, and after
// the call whether it ends within one.
char* stripBytes(std::string_view text, char* at, bool& inside) {
    bool copying = !inside;
    for (const char c : text) {
        if (c == '<') copying = false;
        *at = c;
        at += copying;
        if (c == '>') copying = true;
    }
    inside = !copying;
    return at;
}

#ifdef MARQUILL_STRIP_BLOCKS

constexpr std::size_t BLOCK = 64;
constexpr std::size_t SLACK = 8;   // a block's last store writes up to eight bytes past what it keeps

// The bytes a block drops, one bit per byte: each '<' and what follows it up to and including
// the next '>'. Adding the '<' bits to the bits that are not '>' carries each one up to the next
// '>', flipping the bits in between; the carry out of the block is "still inside a tag".
std::uint64_t droppedBytes(std::uint64_t opens, std::uint64_t closes, std::uint64_t& inside) {
    const std::uint64_t open = ~closes;
    const std::uint64_t sum = open + opens;
    const std::uint64_t carried = sum + inside;
    inside = static_cast<std::uint64_t>(sum < open) | static_cast<std::uint64_t>(carried < sum);
    return (carried ^ open) | opens;
}

// For each pattern of eight kept bytes: the shuffle that packs them to the front, and their count.
struct PackTable {
    std::array<std::array<std::uint8_t, 8>, 256> shuffle{};
    std::array<std::uint8_t, 256> count{};
};

constexpr PackTable makePackTable() {
    PackTable table;
    for (int kept = 0; kept < 256; ++kept) {
        int n = 0;
        for (int byte = 0; byte < 8; ++byte)
            if ((kept >> byte) & 1) table.shuffle[kept][n++] = static_cast<std::uint8_t>(byte);
        table.count[kept] = static_cast<std::uint8_t>(n);
        for (; n < 8; ++n) table.shuffle[kept][n] = 0x80;
    }
    return table;
}

constexpr PackTable PACK = makePackTable();

__attribute__((target("ssse3"))) __m128i shuffleOf(std::uint8_t kept) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(PACK.shuffle[kept].data()));
}

// Writes the kept bytes among sixteen to at, packed; returns the end of what it kept.
__attribute__((target("ssse3"))) char* packKept(__m128i bytes, std::uint64_t kept, char* at) {
    const auto low = static_cast<std::uint8_t>(kept);
    const auto high = static_cast<std::uint8_t>(kept >> 8);
    // The high half's shuffle picks from bytes 8 to 15; its "none" entries stay out of range.
    const __m128i shuffle = _mm_unpacklo_epi64(shuffleOf(low), _mm_add_epi8(shuffleOf(high), _mm_set1_epi8(8)));
    const __m128i packed = _mm_shuffle_epi8(bytes, shuffle);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), packed);
    at += PACK.count[low];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_srli_si128(packed, 8));
    return at + PACK.count[high];
}

__attribute__((target("ssse3"))) std::uint64_t bytesEqual(__m128i bytes, char c, int quarter) {
    const auto bits = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
    return std::uint64_t{bits} << (16 * quarter);
}

// Strips the whole blocks of the text to at; returns how many bytes it took.
__attribute__((target("ssse3"))) std::size_t stripBlocks(std::string_view text, char*& at, bool& insideTag) {
    std::uint64_t inside = insideTag;
    char* out = at;
    std::size_t done = 0;
    for (; done + BLOCK <= text.size(); done += BLOCK) {
        const auto* block = reinterpret_cast<const __m128i*>(text.data() + done);
        const __m128i a = _mm_loadu_si128(block), b = _mm_loadu_si128(block + 1);
        const __m128i c = _mm_loadu_si128(block + 2), d = _mm_loadu_si128(block + 3);
        const std::uint64_t opens =
            bytesEqual(a, '<', 0) | bytesEqual(b, '<', 1) | bytesEqual(c, '<', 2) | bytesEqual(d, '<', 3);
        const std::uint64_t closes =
            bytesEqual(a, '>', 0) | bytesEqual(b, '>', 1) | bytesEqual(c, '>', 2) | bytesEqual(d, '>', 3);
        const std::uint64_t kept = ~droppedBytes(opens, closes, inside);
        out = packKept(a, kept, out);
        out = packKept(b, kept >> 16, out);
        out = packKept(c, kept >> 32, out);
        out = packKept(d, kept >> 48, out);
    }
    at = out;
    insideTag = inside != 0;
    return done;
}

std::size_t stripWholeBlocks(std::string_view text, char*& at, bool& inside) {
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported ? stripBlocks(text, at, inside) : 0;
}

#else

constexpr std::size_t SLACK = 0;

std::size_t stripWholeBlocks(std::string_view, char*&, bool&) { return 0; }

#endif

}   // namespace

void AppendStripped(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + text.size() + SLACK);
    char* at = out.data() + start;
    bool inside = false;
    const std::size_t done = stripWholeBlocks(text, at, inside);
    at = stripBytes(text.substr(done), at, inside);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

std::string StripTags(std::string_view text) {
    std::string kept;
    AppendStripped(kept, text);
    return kept;
}

}   // namespace base
