// The heading tags and name anchors of a text, found in one pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace markup {

struct HeadingTags {
    // By level, 1 to 6, in ascending order: where "<Hn" (letter case aside) opens a heading, and
    // where "</Hn>" closes one.
    std::array<std::vector<std::uint32_t>, 7> openings, closings;
    std::vector<std::size_t> anchors;   // where "<A NAME=" opens a name anchor, letter case aside
    void clear();                       // keeps the memory
};

// Fills tags, which it clears first, from the text.
void FindHeadingTags(std::string_view text, HeadingTags& tags);

}   // namespace markup
