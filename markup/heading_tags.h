// The heading tags and name anchors of a text, found in one pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace markup {

class HeadingTags {
public:
    static constexpr int LEVELS = 6;
    // By level, 1 to 6, in ascending order: where "<Hn" (letter case aside) opens a heading, and
    // where "</Hn>" closes one.
    std::span<const std::uint32_t> openings(int level) const { return ofKind(grouped_, level - 1); }
    std::span<const std::uint32_t> closings(int level) const { return ofKind(grouped_, LEVELS + level - 1); }
    // Beside each opening of the level, its place among the openings of every level, in document
    // order.
    std::span<const std::uint32_t> openingRanks(int level) const { return ofKind(ranks_, level - 1); }
    std::size_t openingCount() const { return starts_[LEVELS]; }
    std::vector<std::size_t> anchors;   // where "<A NAME=" opens a name anchor, letter case aside

private:
    friend void FindHeadingTags(std::string_view text, HeadingTags& tags);
    static constexpr int KINDS = 2 * LEVELS;   // the openings of each level, then the closings
    // The stretch of a list, laid out kind by kind, that holds the kind's entries.
    std::span<const std::uint32_t> ofKind(const std::vector<std::uint32_t>& list, int kind) const {
        return {list.data() + starts_[kind], starts_[kind + 1] - starts_[kind]};
    }
    void group(std::size_t found);

    // In document order, each offset above four bits of kind; grouping writes over each entry
    // the offset above the place it goes to.
    std::vector<std::uint64_t> found_;
    std::vector<std::uint32_t> grouped_;   // the offsets, kind by kind
    std::vector<std::uint32_t> ranks_;     // beside each opening there, its place in document order
    std::array<std::uint32_t, KINDS + 1> starts_{};
};

// Fills tags from the text. The memory they hold is used again.
void FindHeadingTags(std::string_view text, HeadingTags& tags);

}   // namespace markup
