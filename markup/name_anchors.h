// Name anchors: finding them in a text, and the name a heading's text gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "markup/tag_case.h"

namespace markup {

// "<A NAME=", compared without letter case, with exactly one space.
inline constexpr std::string_view NAME_ANCHOR_OPENING = "<A NAME=";

struct NameAnchor {
    std::string_view name;   // between the double quotes
    std::string_view text;   // from the second character after the closing quote up to "</A>"
    std::size_t end = 0;     // just after the "</A>"
};

// Every name anchor, in document order; the search goes on after each anchor's "</A>". An
// anchor with no double quote inside its tag, or with no closing quote or "</A>", is skipped.
std::vector<NameAnchor> FindNameAnchors(std::string_view text);
// The names of every name anchor with quotes, those inside other anchors too, in document order.
std::vector<std::string_view> NameAnchorNames(std::string_view text);
// The same for the anchors opening at the offsets given, in ascending order.
std::vector<std::string_view> NameAnchorNames(std::string_view text, const std::vector<std::size_t>& openings);
// True when the text begins, after blanks, with a name anchor.
bool BeginsWithNameAnchor(std::string_view text);

// The name for a heading's text: the text without its tags and without entity and character
// references, cut to its first 12 characters, less the blanks and the characters that would
// break the tag or a link to it (" < > & #). Every Unicode blank is left out as a space is, and a
// reference to one (&nbsp;, &#160; ...) counts among the 12 as that blank would.
std::string AnchorName(std::string_view headingText, TextEncoding encoding);

}   // namespace markup
