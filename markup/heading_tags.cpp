// Sixteen places are tested at a time for each kind of tag, so that the '<' of other tags cost
// nothing; the last bytes are looked at one by one. The tags found go to one list in document
// order, which is then sorted by kind.
#include "markup/heading_tags.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/ascii_case.h"
#include "markup/name_anchors.h"

namespace markup {
namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));
using Mask = signed char __attribute__((vector_size(16)));   // a comparison's: 0 or all bits set, by lane
constexpr std::size_t LANES = sizeof(Bytes);
constexpr std::size_t LOOK_AHEAD = 4;   // "</H1>" reads four bytes past its '<'

constexpr unsigned KIND_BITS = 4;
constexpr std::uint64_t KIND_MASK = (1U << KIND_BITS) - 1;

char lower(char c) { return static_cast<char>(c | 0x20); }   // for ASCII letters only
int levelDigit(char c) { return c >= '1' && c <= '6' ? c - '0' : 0; }

// Each tag found goes to one list in document order, through a pointer that needs no check:
// the list has room for a tag at every third byte, and no two tags are closer.
struct Found {
    std::uint64_t* to;
    void add(std::size_t at, unsigned kind) { *to++ = at << KIND_BITS | kind; }
    void opening(std::size_t at, int level) { add(at, static_cast<unsigned>(level - 1)); }
    void closing(std::size_t at, int level) { add(at, static_cast<unsigned>(HeadingTags::LEVELS + level - 1)); }
};

void addAnchor(std::string_view text, std::size_t at, std::vector<std::size_t>& anchors) {
    if (base::MatchesIgnoringCase(text, at, NAME_ANCHOR_OPENING)) anchors.push_back(at);
}

// The tag, if any, whose '<' is at the offset.
void addTagAt(std::string_view text, std::size_t at, Found& found, std::vector<std::size_t>& anchors) {
    const std::size_t size = text.size();
    if (at + 2 >= size) return;
    const char next = lower(text[at + 1]);
    if (next == 'h' && levelDigit(text[at + 2])) {
        found.opening(at, levelDigit(text[at + 2]));
    } else if (text[at + 1] == '/' && at + 4 < size && lower(text[at + 2]) == 'h' && levelDigit(text[at + 3]) &&
               text[at + 4] == '>') {
        found.closing(at, levelDigit(text[at + 3]));
    } else if (next == 'a') {
        addAnchor(text, at, anchors);
    }
}

Bytes load(const char* bytes) {
    Bytes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

// One bit for each lane of the mask, the first lane lowest: one instruction where SSE2 is there,
// else each half's high bits gathered by one multiply into its top byte.
unsigned bitsOf(Mask mask) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
#else
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    constexpr std::uint64_t GATHER = 0x0002040810204081ULL;
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    const auto low = static_cast<unsigned>(((halves[0] & HIGH_BITS) * GATHER) >> 56);
    const auto high = static_cast<unsigned>(((halves[1] & HIGH_BITS) * GATHER) >> 56);
    return low | high << 8;
#endif
}

// Calls visit(offset) for each lane of the block at start that is set in the mask.
template <typename Visit>
void forEachLane(std::size_t start, Mask mask, Visit visit) {
    for (unsigned lanes = bitsOf(mask); lanes != 0; lanes &= lanes - 1)
        visit(start + static_cast<std::size_t>(std::countr_zero(lanes)));
}

// Returns where the blocks stopped: at once on a big-endian machine, where the lane bits would
// not come out first lane lowest.
std::size_t findInBlocks(std::string_view text, Found& found, std::vector<std::size_t>& anchors) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    const char* bytes = text.data();
    std::size_t i = 0;
    for (; i + LANES + LOOK_AHEAD <= text.size(); i += LANES) {
        const Bytes at = load(bytes + i), next = load(bytes + i + 1), second = load(bytes + i + 2),
                    third = load(bytes + i + 3), fourth = load(bytes + i + 4);
        const Mask tag = at == '<';
        if (bitsOf(tag) == 0) continue;
        const Bytes lowerNext = next | 0x20;   // only 'H' and 'h' give 'h', 'A' and 'a' 'a'
        const Mask opens = tag & (lowerNext == 'h') & (static_cast<Bytes>(second - '1') < 6);
        const Mask closes =
            tag & (next == '/') & ((second | 0x20) == 'h') & (static_cast<Bytes>(third - '1') < 6) & (fourth == '>');
        const Mask anchorMask = tag & (lowerNext == 'a');
        forEachLane(i, opens, [&](std::size_t o) { found.opening(o, bytes[o + 2] - '0'); });
        forEachLane(i, closes, [&](std::size_t o) { found.closing(o, bytes[o + 3] - '0'); });
        forEachLane(i, anchorMask, [&](std::size_t o) { addAnchor(text, o, anchors); });
    }
    return i;
}

}   // namespace

// A counting sort: the tags of each kind stay in document order, and each opening keeps its
// place among all the openings. Each tag's place is worked out first and written over its entry,
// and the tags moved there after: a store whose address waits on the count just read would hold
// back the reading of the next count.
void HeadingTags::group(std::size_t found) {
    starts_.fill(0);
    for (std::size_t i = 0; i < found; ++i) ++starts_[(found_[i] & KIND_MASK) + 1];
    for (int kind = 0; kind < KINDS; ++kind) starts_[kind + 1] += starts_[kind];
    std::array<std::uint32_t, KINDS> next;
    std::copy_n(starts_.begin(), KINDS, next.begin());
    for (std::size_t i = 0; i < found; ++i) {
        const std::uint64_t entry = found_[i];
        found_[i] = (entry >> KIND_BITS) << 32 | next[entry & KIND_MASK]++;
    }
    if (grouped_.size() < found) {
        grouped_.resize(found);
        ranks_.resize(found);
    }
    const std::uint32_t openings = starts_[LEVELS];
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < found; ++i) {
        const auto to = static_cast<std::uint32_t>(found_[i]);
        grouped_[to] = static_cast<std::uint32_t>(found_[i] >> 32);
        ranks_[to] = rank;
        rank += to < openings;
    }
}

void FindHeadingTags(std::string_view text, HeadingTags& tags) {
    if (const std::size_t room = text.size() / 3 + 1; tags.found_.size() < room) tags.found_.resize(room);
    tags.anchors.clear();
    Found found{tags.found_.data()};
    for (std::size_t at = findInBlocks(text, found, tags.anchors); at < text.size(); ++at)
        if (text[at] == '<') addTagAt(text, at, found, tags.anchors);
    tags.group(static_cast<std::size_t>(found.to - tags.found_.data()));
}

}   // namespace markup
