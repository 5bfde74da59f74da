// Name anchors and heading tags: finding them in a text, and the name a heading's text gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "markup/tag_case.h"

namespace markup {

// "<A NAME=", compared without letter case, with exactly one space.
inline constexpr std::string_view NAME_ANCHOR_OPENING = "<A NAME=";

// The level (1 to 6) of the heading tag that opens at the offset ("<Hn", letter case aside), else 0.
int HeadingOpeningAt(std::string_view text, std::size_t at);
// The level of the heading's closing tag ("</Hn>", letter case aside) at the offset, else 0.
int HeadingClosingAt(std::string_view text, std::size_t at);

struct NameAnchor {
    std::string_view name;   // between the double quotes
    std::string_view text;   // from the second character after the closing quote up to its "</A>"
    std::size_t at = 0;      // where its "<A NAME=" begins
    std::size_t end = 0;     // just after its "</A>"
};

// Every name anchor, in document order. An anchor ends at its own "</A>", the anchors opened
// inside it counted; one they leave open ends at its first "</A>". The search goes on after each
// anchor's end, so an anchor inside it is not listed. An anchor with no double quote inside its
// tag is skipped; one with no closing quote or no "</A>" ends the search.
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
