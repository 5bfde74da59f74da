// Sixteen places are tested at a time for each kind of tag, so that the '<' of other tags cost
// nothing and each tag found goes straight to its list; the last bytes are looked at one by one.
#include "markup/heading_tags.h"

#include <bit>
#include <cstring>

#include "base/ascii_case.h"
#include "markup/name_anchors.h"

namespace markup {
namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));
using Mask = signed char __attribute__((vector_size(16)));   // a comparison's: 0 or all bits set, by lane
constexpr std::size_t LANES = sizeof(Bytes);
constexpr std::size_t LOOK_AHEAD = 4;   // "</H1>" reads four bytes past its '<'
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

char lower(char c) { return static_cast<char>(c | 0x20); }   // for ASCII letters only
int levelDigit(char c) { return c >= '1' && c <= '6' ? c - '0' : 0; }

void addAnchor(std::string_view text, std::size_t at, HeadingTags& tags) {
    if (base::MatchesIgnoringCase(text, at, NAME_ANCHOR_OPENING)) tags.anchors.push_back(at);
}

// The tag, if any, whose '<' is at the offset.
void addTagAt(std::string_view text, std::size_t at, HeadingTags& tags) {
    const std::size_t size = text.size();
    if (at + 2 >= size) return;
    const char next = lower(text[at + 1]);
    if (next == 'h' && levelDigit(text[at + 2])) {
        tags.openings[levelDigit(text[at + 2])].push_back(static_cast<std::uint32_t>(at));
    } else if (text[at + 1] == '/' && at + 4 < size && lower(text[at + 2]) == 'h' && levelDigit(text[at + 3]) &&
               text[at + 4] == '>') {
        tags.closings[levelDigit(text[at + 3])].push_back(static_cast<std::uint32_t>(at));
    } else if (next == 'a') {
        addAnchor(text, at, tags);
    }
}

Bytes load(const char* bytes) {
    Bytes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

// One bit for each lane of the mask, the first lane lowest: each half's high bits gathered by
// one multiply into its top byte.
unsigned bitsOf(Mask mask) {
    constexpr std::uint64_t GATHER = 0x0002040810204081ULL;
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    const auto low = static_cast<unsigned>(((halves[0] & HIGH_BITS) * GATHER) >> 56);
    const auto high = static_cast<unsigned>(((halves[1] & HIGH_BITS) * GATHER) >> 56);
    return low | high << 8;
}

// Calls visit(offset) for each lane of the block at start that is set in the mask.
template <typename Visit>
void forEachLane(std::size_t start, Mask mask, Visit visit) {
    for (unsigned lanes = bitsOf(mask); lanes != 0; lanes &= lanes - 1)
        visit(start + static_cast<std::size_t>(std::countr_zero(lanes)));
}

// Returns where the blocks stopped. The lanes are read as two words, lowest byte first.
std::size_t findInBlocks(std::string_view text, HeadingTags& tags) {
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
        const Mask anchors = tag & (lowerNext == 'a');
        forEachLane(i, opens,
                    [&](std::size_t o) { tags.openings[bytes[o + 2] - '0'].push_back(static_cast<std::uint32_t>(o)); });
        forEachLane(i, closes,
                    [&](std::size_t o) { tags.closings[bytes[o + 3] - '0'].push_back(static_cast<std::uint32_t>(o)); });
        forEachLane(i, anchors, [&](std::size_t o) { addAnchor(text, o, tags); });
    }
    return i;
}

}   // namespace

void HeadingTags::clear() {
    for (auto& level : openings) level.clear();
    for (auto& level : closings) level.clear();
    anchors.clear();
}

void FindHeadingTags(std::string_view text, HeadingTags& tags) {
    tags.clear();
    for (std::size_t at = findInBlocks(text, tags); at < text.size(); ++at)
        if (text[at] == '<') addTagAt(text, at, tags);
}

}   // namespace markup
