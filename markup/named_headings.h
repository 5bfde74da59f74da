// Name Headings: a name anchor, named after the heading's text, inside every heading of the
// chosen levels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "markup/heading_tags.h"
#include "markup/name_anchors.h"
#include "markup/name_set.h"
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
    ~HeadingNamer();
    HeadingNamer(const HeadingNamer&) = delete;
    HeadingNamer& operator=(const HeadingNamer&) = delete;

    // An opening name anchor in front of the text of each heading of the level (1 to 6) and its
    // closing tag behind it, in the tag case. A heading that already begins with a name anchor is
    // left alone, and so is one whose opening tag has no '>', that has no closing tag, or that runs
    // into the next heading of its level. A name that an anchor of the text or an earlier heading
    // holds gets the smallest number from 2 on.
    void nameLevel(int level);

    bool changed() const { return room_.inserted > 0; }
    // The text with every anchor in.
    std::string result() const;
    // The same, written over what out holds.
    void writeResult(std::string& out) const;
    // Where an offset of the text stands afterwards: behind every anchor put in before it.
    int moved(int offset) const;

private:
    struct Insertion {
        std::uint32_t at;
        std::int32_t name;   // index of the anchor's name in the room's names, or CLOSING for the closing tag
    };
    static constexpr std::int32_t CLOSING = -1;
    static constexpr std::int32_t UNNAMED = -2;   // a heading's opening anchor while it has none

    // The namer's storage, handed on from one namer to the next as the commands' construct
    // buffer is, so that naming a page again takes no fresh memory.
    struct Room {
        HeadingTags tags;
        std::vector<std::uint64_t> namedStarts;   // a bit for each offset where an anchor already goes in
        NameSet used{0};
        // Two beside each heading, in document order: its opening anchor and its closing tag.
        std::vector<Insertion> pairs;
        // The `inserted` of the named headings, in ascending order once first asked for; sorting
        // is the room for that when the headings nest.
        mutable std::vector<Insertion> ordered, sorting;
        std::size_t inserted = 0;
        std::size_t insertedBytes = 0;   // the anchor tags' and names' together
        mutable bool sorted = true;
        void clear(std::size_t textSize);
    };
    static Room& keptRoom();

    // In ascending order; on one offset, by level.
    std::span<const Insertion> insertions() const;
    Insertion* putNamed(Insertion* to, std::size_t rank) const;
    [[nodiscard]] bool gatherInDocumentOrder() const;
    void gatherByLevel() const;
    void sortByOffset() const;
    std::size_t insertionSize(const Insertion& insertion) const;
    std::uint32_t claim(const ShortName& name);
    [[gnu::cold]] std::uint32_t claimNumbered(std::uint32_t taken);
    bool namedAt(std::size_t offset) const { return (room_.namedStarts[offset / 64] >> (offset % 64)) & 1; }

    std::string_view text_;
    TextEncoding encoding_;
    // A tag of the anchors, held in a fixed piece so that it is written as one.
    struct AnchorTag {
        std::array<char, 16> bytes{};
        std::size_t size = 0;
        explicit AnchorTag(std::string_view text);
        char* writeTo(char* to) const;   // needs 16 bytes of room there
    };
    AnchorTag anchorOpening_, anchorClosing_;
    Room room_;
    std::unordered_map<std::uint32_t, int> nextNumber_;   // by name; the names in use only grow
};

// Names the headings of one level. An empty text gives "There is no text" and 1; otherwise 0.
int NameHeadingLevel(HeadingNamer& namer, std::string_view text, int level);

// Asks for the levels, then NameHeadingRange.
Outcome NameHeadings(platform::EditControl& edit);
// Names the levels of the range, lowest first; levels outside 1 to 6 give "Valid values only
// please between 1 and 6". The document takes all the anchors in one write; the selection moves
// with its text and the view stays where it is.
Outcome NameHeadingRange(platform::EditControl& edit, const HeadingRange& range);

}   // namespace markup
