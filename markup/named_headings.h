// Name Headings: a name anchor, named after the heading's text, inside every heading of the
// chosen levels.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "markup/selection.h"
#include "markup/tag_case.h"

namespace markup {

struct Insertion {
    std::size_t at = 0;
    std::string text;
    bool operator==(const Insertion&) const = default;
};

// The anchors that name the headings of one level (1 to 6), as insertions in document order: an
// opening name anchor in front of each heading's text and its closing tag behind it, in the tag
// case. A heading that already begins with a name anchor is left alone, and so is one whose
// opening tag has no '>', that has no closing tag, or that runs into the next heading of its level.
// A name that an anchor of the text or an earlier heading holds gets the smallest number from 2 on.
std::vector<Insertion> HeadingAnchors(std::string_view text, int level, TextEncoding encoding);
// The text with the insertions, which stand in ascending order.
std::string WithInsertions(std::string_view text, const std::vector<Insertion>& insertions);
// Where an offset of the text stands afterwards: behind every insertion made before it.
int MovedOffset(int offset, const std::vector<Insertion>& insertions);

// Names the headings of one level in the text and moves the selection with it. An empty text
// gives "There is no text" and 1; otherwise 0.
int NameHeadingLevel(std::string& text, platform::Selection& selection, int level, TextEncoding encoding);

// Asks for the levels and names them, lowest first, each level seeing the anchors of the last.
// The document takes all the anchors in one write; the selection moves with its text and the
// view stays where it is.
Outcome NameHeadings(platform::EditControl& edit);

}   // namespace markup
