// The element tree's lookups: each a binary search, so a caret move costs the same on any page.
#include <algorithm>

#include "markup/element_tree.h"

namespace markup {

// The last tag starting at or before the offset is the only candidate, as tags_ is sorted by
// start. The name's end counts as a hit: for "<b>" at 10, offsets 10 to 12 find the tag and 13
// gives null.
const SourceTag* ElementTree::tagAt(std::uint32_t offset) const {
    const auto after = std::upper_bound(tags_.begin(), tags_.end(), offset,
                                        [](std::uint32_t at, const SourceTag& tag) { return at < tag.start; });
    if (after == tags_.begin()) return nullptr;
    const SourceTag& tag = *(after - 1);
    return offset <= tag.nameEnd ? &tag : nullptr;
}

// Null for a tag the parser ignored, which has no element, and where the element lacks the other
// tag.
const SourceTag* ElementTree::partnerOf(const SourceTag& tag) const {
    if (tag.element == NONE) return nullptr;
    const TreeElement& element = elements_[tag.element];
    const std::uint32_t other = tag.closing ? element.startTag : element.endTag;
    return other == NONE ? nullptr : &tags_[other];
}

// A run holds from its start until the next run begins; before the first there is no element.
std::uint32_t ElementTree::elementAt(std::uint32_t offset) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                        [](std::uint32_t at, const InnermostRun& run) { return at < run.from; });
    return after == runs_.begin() ? NONE : (after - 1)->element;
}

bool ElementTree::insideLiteral(std::uint32_t offset) const {
    const auto after = std::upper_bound(literals_.begin(), literals_.end(), offset,
                                        [](std::uint32_t at, const base::TextRange& r) { return at < r.start; });
    // Both edges are outside: a literal from 5 to 9 holds offsets 6 to 8.
    return after != literals_.begin() && (after - 1)->start < offset && offset < (after - 1)->end;
}

base::TextRange ElementTree::rangeOf(std::uint32_t element) const {
    const TreeElement& e = elements_[element];
    // An end tag taken over from a copy can lie past the element's measured end.
    const std::uint32_t end = e.endTag == NONE ? e.end : std::max(e.end, tags_[e.endTag].end);
    return {e.begin, end};
}

}   // namespace markup
