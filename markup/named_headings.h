// Name Headings: a name anchor, named after the heading's text, inside every heading of the
// chosen levels.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "markup/prompts.h"
#include "markup/selection.h"
#include "markup/tag_case.h"

namespace markup {

// Names the headings of a text level by level. The text's heading tags and name anchors are found
// once; each level then sees the anchors that the levels before it put in: their names are taken,
// and a heading whose text they already begin is left alone.
class HeadingNamer {
public:
    HeadingNamer(std::string_view text, TextEncoding encoding);

    // An opening name anchor in front of the text of each heading of the level (1 to 6) and its
    // closing tag behind it, in the tag case. A heading that already begins with a name anchor is
    // left alone, and so is one whose opening tag has no '>', that has no closing tag, or that runs
    // into the next heading of its level. A name that an anchor of the text or an earlier heading
    // holds gets the smallest number from 2 on.
    void nameLevel(int level);

    bool changed() const { return !insertions_.empty(); }
    // The text with every anchor in.
    std::string result() const;
    // Where an offset of the text stands afterwards: behind every anchor put in before it.
    int moved(int offset) const;

private:
    static constexpr int LEVELS = 6;
    struct Insertion {
        std::size_t at;
        const std::string* name;   // the opening anchor's name in used_; null for the closing tag
    };

    void findTags();
    const std::string& claim(std::string name);
    // The insertions in ascending order; on one offset, in the order they were made (by level).
    const std::vector<Insertion>& inOrder() const;
    std::size_t insertionSize(const Insertion& insertion) const;

    std::string_view text_;
    TextEncoding encoding_;
    std::string anchorOpening_, anchorClosing_;
    // By level less one, in ascending order: where "<Hn" opens a heading and "</Hn>" closes one.
    std::array<std::vector<std::size_t>, LEVELS> openings_, closings_;
    std::vector<std::size_t> anchors_;   // where "<A NAME=" opens a name anchor
    std::vector<bool> namedStarts_;      // the offsets where an opening anchor goes in
    // Every name an anchor holds; an element stays where it is while the set grows.
    std::unordered_set<std::string> used_;
    std::unordered_map<std::string_view, int> nextNumber_;   // by bare name; the names in use only grow
    // Appended level by level, put in order once when first asked for.
    mutable std::vector<Insertion> insertions_;
    mutable bool sorted_ = true;
};

// Names the headings of one level. An empty text gives "There is no text" and Warned.
Outcome NameHeadingLevel(HeadingNamer& namer, std::string_view text, int level);

// Asks for the levels, then NameHeadingRange.
Outcome NameHeadings(platform::EditControl& edit);
// Names the levels of the range, lowest first; levels outside 1 to 6 give "Valid values only
// please between 1 and 6". The document takes all the anchors in one write; the selection moves
// with its text and the view stays where it is.
Outcome NameHeadingRange(platform::EditControl& edit, const HeadingRange& range);

}   // namespace markup
