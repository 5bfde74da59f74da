// The element tree of a page as a browser builds it, with the source place of every tag: the one
// structure that the matching-tag highlight, the element path, Go to Matching Tag, Select Element
// and the completion look things up in.
// Built by markup/element_tree.cpp (on libgumbo); looked up by markup/element_lookup.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"

namespace markup {

inline constexpr std::uint32_t NONE = UINT32_MAX;

// How an element ends in the source.
enum class Ending : std::uint8_t {
    EndTag,     // an end tag of its own closes it
    Alone,      // a void or self-closing element: its start tag is all of it
    Implied,    // the browser ends it where HTML lets the end tag be left out (P, LI, TD ...)
    Unclosed,   // its end tag is missing: the browser had to end it
};

struct TreeElement {
    std::uint32_t parent = NONE;
    std::uint32_t name = 0;          // index into the tree's names
    std::uint32_t begin = 0;         // where the element starts, its start tag when it has one
    std::uint32_t end = 0;           // where the browser ends it; begin == end for one without content
    std::uint32_t startTag = NONE;   // index into the tags; NONE when the parser implied the element
    std::uint32_t endTag = NONE;     // NONE when the end is implied
    Ending ending = Ending::Unclosed;
};

// A tag in the source, from its '<' to its '>'. A tag the browser ignores has no element.
struct SourceTag {
    std::uint32_t start = 0, end = 0;
    std::uint32_t nameEnd = 0;   // just past the tag's name
    std::uint32_t element = NONE;
    bool closing = false;
};

// A stretch of the source from `from` up to the next run's start: the innermost element there.
struct InnermostRun {
    std::uint32_t from = 0;
    std::uint32_t element = NONE;
};

class ElementTree {
public:
    ElementTree() = default;
    // Builds the tree of any bytes: unterminated tags and comments, NUL bytes and invalid UTF-8
    // included. Offsets are byte offsets into page. Runs on a worker: it touches nothing shared.
    [[nodiscard]] static ElementTree build(std::string_view page);

    std::uint32_t length() const { return length_; }   // of the page it was built from
    const std::vector<TreeElement>& elements() const { return elements_; }
    const std::vector<SourceTag>& tags() const { return tags_; }
    std::string_view nameOf(std::uint32_t element) const { return names_[elements_[element].name]; }

    // The tag whose '<' or name holds the offset (the offset at the '<', inside the name or just
    // after it); null when there is none.
    const SourceTag* tagAt(std::uint32_t offset) const;
    // The other tag of the element: its end tag for a start tag, its start tag for an end tag.
    const SourceTag* partnerOf(const SourceTag& tag) const;
    // The innermost element holding the offset (from its begin up to, not including, its end).
    std::uint32_t elementAt(std::uint32_t offset) const;
    // True inside a comment or the raw text of a script, style, title or text area, past its start.
    bool insideLiteral(std::uint32_t offset) const;
    // What Select Element selects: from the start of its start tag to the end of its end tag,
    // or to where the browser ends it.
    base::TextRange rangeOf(std::uint32_t element) const;

private:
    friend class TreeBuilder;
    std::uint32_t length_ = 0;
    std::vector<TreeElement> elements_;       // parents before their children
    std::vector<std::string> names_;          // lower case, as the browser names them
    std::vector<SourceTag> tags_;             // by start
    std::vector<InnermostRun> runs_;          // by from
    std::vector<base::TextRange> literals_;   // comments and raw text, by start
};

}   // namespace markup
