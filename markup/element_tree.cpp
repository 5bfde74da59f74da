// The element tree built by libgumbo, the HTML parsing algorithm that browsers use, mapped onto
// the source: each element's own start and end tags, where the browser ends the elements whose
// end tag is left out, the tags it ignores, and the innermost element at every offset.
#include <gumbo.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "markup/element_tree.h"
#include "resources/html_elements.h"
#include "resources/html_older_elements.h"

namespace markup {

using Offset = std::uint32_t;

namespace {

struct GumboOutputDeleter {
    const GumboOptions* options;
    void operator()(GumboOutput* output) const { gumbo_destroy_output(options, output); }
};

constexpr unsigned CLONED = GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED;

// The elements whose text children are raw text, never tags.
bool holdsRawText(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_PLAINTEXT: return true;
    default: return false;
    }
}

// Where a tag's name stops, as the tokenizer reads it.
bool endsName(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '/' || c == '>'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// How the element of that name ends, by HTML's lists (each in alphabetical order); Required for
// a name they do not hold.
template <typename List>
const resources::ElementName* findElement(const List& list, std::string_view name) {
    const auto found = std::lower_bound(list.begin(), list.end(), name,
                                        [](const resources::ElementName& e, std::string_view n) { return e.name < n; });
    return found != list.end() && found->name == name ? &*found : nullptr;
}

resources::EndTag endTagOf(std::string_view name) {
    const resources::ElementName* found = findElement(resources::HTML_ELEMENTS, name);
    if (!found) found = findElement(resources::HTML_OLDER_ELEMENTS, name);
    return found ? found->endTag : resources::EndTag::Required;
}

}   // namespace

// What gumbo tells of an element beyond the tree's record, kept while the tree is built.
struct GumboFacts {
    Offset startPos = 0, endPos = 0;
    Offset clonedTag = NONE;   // a copy's start tag: the tag belongs to the element copied
    Offset childBegin = NONE, childEnd = 0;
    bool hasContent = false;
};

class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view page) : page_(page) { tree_.length_ = static_cast<Offset>(page.size()); }

    ElementTree build() {
        if (page_.size() >= NONE) return {};
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;   // the tree is all we use; recording errors costs more than the parse
        const std::unique_ptr<GumboOutput, GumboOutputDeleter> output(
            gumbo_parse_with_options(&options, page_.empty() ? "" : page_.data(), page_.size()),
            GumboOutputDeleter{&options});
        walk(*output->document);
        placeTags();
        measureElements();
        giveCopiesTagsToTheirOriginals();
        classifyEndings();
        findInnermostRuns();
        return std::move(tree_);
    }

private:
    Offset offsetOf(const GumboStringPiece& piece) const {
        if (piece.length == 0 || piece.data < page_.data() || piece.data > page_.data() + page_.size()) return NONE;
        return static_cast<Offset>(piece.data - page_.data());
    }
    Offset endOf(const GumboStringPiece& piece) const {
        return static_cast<Offset>(std::min(offsetOf(piece) + piece.length, page_.size()));
    }
    Offset nameEnd(Offset from, Offset limit) const {
        while (from < limit && !endsName(page_[from])) ++from;
        return from;
    }
    std::string sourceName(Offset tag, bool closing, Offset tagEnd) const {
        const Offset from = tag + (closing ? 2 : 1);
        std::string name(page_.substr(from, nameEnd(from, tagEnd) - from));
        std::transform(name.begin(), name.end(), name.begin(), lower);
        return name;
    }

    std::uint32_t intern(std::string name) {
        const auto [it, added] = nameIndex_.try_emplace(name, static_cast<std::uint32_t>(tree_.names_.size()));
        if (added) {
            nameEndings_.push_back(endTagOf(name));
            tree_.names_.push_back(std::move(name));
        }
        return it->second;
    }
    std::uint32_t nameOf(const GumboElement& element) {
        if (element.tag == GUMBO_TAG_UNKNOWN) {
            const Offset tag = offsetOf(element.original_tag);
            return intern(tag == NONE ? std::string() : sourceName(tag, false, endOf(element.original_tag)));
        }
        std::uint32_t& known = knownNames_[element.tag];
        if (known == NONE) known = intern(gumbo_normalized_tagname(element.tag));
        return known;
    }

    void noteContent(std::uint32_t parent, Offset begin, Offset end) {
        if (parent == NONE || begin == NONE) return;
        GumboFacts& f = facts_[parent];
        f.childBegin = std::min(f.childBegin, begin);
        f.childEnd = std::max(f.childEnd, end);
        f.hasContent = true;
    }

    void addTag(Offset start, Offset end, bool closing, std::uint32_t element) {
        const Offset name = start + (closing ? 2 : 1);
        if (start == NONE || name > end || page_[start] != '<' || (closing && page_[start + 1] != '/')) return;
        tree_.tags_.push_back({start, end, nameEnd(name, end), element, closing});
    }

    std::uint32_t addElement(const GumboNode& node, std::uint32_t parent) {
        const GumboElement& g = node.v.element;
        const auto index = static_cast<std::uint32_t>(tree_.elements_.size());
        TreeElement element;
        element.parent = parent;
        element.name = nameOf(g);
        tree_.elements_.push_back(element);
        GumboFacts facts;
        facts.startPos = g.start_pos.offset;
        facts.endPos = g.end_pos.offset;
        const Offset start = offsetOf(g.original_tag);
        if ((node.parse_flags & CLONED) != 0)
            facts.clonedTag = start;
        else
            addTag(start, endOf(g.original_tag), false, index);
        // An end tag of another name only closed it on its way: its own end is implied.
        const Offset end = offsetOf(g.original_end_tag);
        if (end != NONE && sourceName(end, true, endOf(g.original_end_tag)) == tree_.names_[element.name])
            addTag(end, endOf(g.original_end_tag), true, index);
        facts_.push_back(facts);
        return index;
    }

    // Preorder, with a stack of its own: a page may nest elements deeper than the call stack.
    void walk(const GumboNode& document) {
        struct Level {
            const GumboVector* children;
            unsigned next;
            std::uint32_t element;
            bool rawText;
        };
        std::vector<Level> levels{{&document.v.document.children, 0, NONE, false}};
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next >= level.children->length) {
                levels.pop_back();
                continue;
            }
            const auto& node = *static_cast<const GumboNode*>(level.children->data[level.next++]);
            const std::uint32_t parent = level.element;
            const bool rawText = level.rawText;
            switch (node.type) {
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: {
                const std::uint32_t element = addElement(node, parent);
                levels.push_back({&node.v.element.children, 0, element, holdsRawText(node.v.element.tag)});
                break;
            }
            case GUMBO_NODE_COMMENT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE: {
                const GumboStringPiece& text = node.v.text.original_text;
                const Offset begin = offsetOf(text);
                if (begin == NONE) break;
                if (rawText || node.type == GUMBO_NODE_COMMENT || node.type == GUMBO_NODE_CDATA)
                    covered_.push_back({begin, endOf(text)});
                lastContent_ = std::max(lastContent_, endOf(text));
                noteContent(parent, begin, endOf(text));
                break;
            }
            case GUMBO_NODE_DOCUMENT: break;
            }
        }
    }

    // Where a tag the parser ignored ends: at its '>', past quoted attribute values; NONE when it
    // does not end before the limit, as a tag cut off by the end of the page.
    Offset ignoredTagEnd(Offset from, Offset limit) const {
        for (Offset i = from; i < limit; ++i) {
            if (page_[i] == '>') return i + 1;
            if (page_[i] != '=') continue;
            Offset value = i + 1;
            while (value < limit && (page_[value] == ' ' || page_[value] == '\t')) ++value;
            if (value >= limit || (page_[value] != '"' && page_[value] != '\'')) continue;
            const std::size_t close = page_.find(page_[value], value + 1);
            if (close == std::string_view::npos || close >= limit) return NONE;
            i = static_cast<Offset>(close);
        }
        return NONE;
    }

    // Outside tags, comments and raw text, a '<' before a letter can only be a tag that the parser
    // read and dropped (a stray end tag, a second BODY).
    void findIgnoredTags(Offset from, Offset limit, std::vector<SourceTag>& found) const {
        while (from < limit) {
            const std::size_t open = page_.find('<', from);
            if (open == std::string_view::npos || open + 1 >= limit) return;
            const auto at = static_cast<Offset>(open);
            const bool closing = page_[at + 1] == '/';
            const Offset name = at + (closing ? 2 : 1);
            const Offset end = name < limit && isLetter(page_[name]) ? ignoredTagEnd(name, limit) : NONE;
            if (end == NONE) {
                from = at + 1;
                continue;
            }
            found.push_back({at, end, nameEnd(name, end), NONE, closing});
            from = end;
        }
    }

    // Sorts the tags by place (a tag two elements claim goes to the first), adds the ignored
    // ones, and tells each element where its tags are.
    void placeTags() {
        auto& tags = tree_.tags_;
        std::stable_sort(tags.begin(), tags.end(),
                         [](const SourceTag& a, const SourceTag& b) { return a.start < b.start; });
        tags.erase(std::unique(tags.begin(), tags.end(),
                               [](const SourceTag& a, const SourceTag& b) { return a.start == b.start; }),
                   tags.end());
        const auto byStart = [](const base::TextRange& a, const base::TextRange& b) { return a.start < b.start; };
        tree_.literals_ = covered_;
        std::sort(tree_.literals_.begin(), tree_.literals_.end(), byStart);
        for (const SourceTag& tag : tags) covered_.push_back({tag.start, tag.end});
        std::sort(covered_.begin(), covered_.end(), byStart);
        std::vector<SourceTag> ignored;
        Offset cursor = 0;
        for (const base::TextRange& range : covered_) {
            if (range.start > cursor) findIgnoredTags(cursor, range.start, ignored);
            cursor = std::max(cursor, range.end);
        }
        findIgnoredTags(cursor, tree_.length_, ignored);
        const auto middle = static_cast<std::ptrdiff_t>(tags.size());
        tags.insert(tags.end(), ignored.begin(), ignored.end());
        std::inplace_merge(tags.begin(), tags.begin() + middle, tags.end(),
                           [](const SourceTag& a, const SourceTag& b) { return a.start < b.start; });
        if (!tags.empty()) lastContent_ = std::max(lastContent_, tags.back().end);
        for (std::size_t i = 0; i < tags.size(); ++i) {
            if (tags[i].element == NONE) continue;
            TreeElement& element = tree_.elements_[tags[i].element];
            (tags[i].closing ? element.endTag : element.startTag) = static_cast<std::uint32_t>(i);
        }
    }

    // A copy the parser made of a formatting element (B inside the next P) may be the one its end
    // tag closes: the pair still belongs to the element the start tag made. Each keeps the extent
    // it has in the tree.
    void giveCopiesTagsToTheirOriginals() {
        auto& tags = tree_.tags_;
        for (std::uint32_t i = 0; i < tree_.elements_.size(); ++i) {
            TreeElement& copy = tree_.elements_[i];
            if (facts_[i].clonedTag == NONE || copy.endTag == NONE) continue;
            const auto found = std::lower_bound(tags.begin(), tags.end(), facts_[i].clonedTag,
                                                [](const SourceTag& t, Offset at) { return t.start < at; });
            if (found == tags.end() || found->start != facts_[i].clonedTag || found->closing || found->element == NONE)
                continue;
            TreeElement& original = tree_.elements_[found->element];
            if (original.endTag != NONE) continue;
            original.endTag = copy.endTag;
            tags[copy.endTag].element = found->element;
            copy.endTag = NONE;
        }
    }

    // Children before their parents: each element spans its tags, its content and the place where
    // the parser closed it.
    void measureElements() {
        auto& elements = tree_.elements_;
        const auto& tags = tree_.tags_;
        for (std::size_t i = elements.size(); i-- > 0;) {
            TreeElement& e = elements[i];
            const GumboFacts& f = facts_[i];
            Offset begin = f.childBegin;
            if (e.startTag != NONE)
                begin = tags[e.startTag].start;
            else if (f.clonedTag == NONE && !f.hasContent)
                begin = f.startPos;
            else if (f.clonedTag == NONE)
                begin = std::min(f.startPos, f.childBegin);
            begin = std::min(begin, tree_.length_);
            Offset end = std::max({begin, f.childEnd, f.endPos >= begin ? f.endPos : begin});
            if (e.startTag != NONE) end = std::max(end, tags[e.startTag].end);
            if (e.endTag != NONE) end = std::max(end, tags[e.endTag].end);
            e.begin = begin;
            e.end = std::min(end, tree_.length_);
            noteContent(e.parent, e.begin, e.end);
        }
    }

    void classifyEndings() {
        for (std::size_t i = 0; i < tree_.elements_.size(); ++i) {
            TreeElement& e = tree_.elements_[i];
            const GumboFacts& f = facts_[i];
            const resources::EndTag byName = nameEndings_[e.name];
            // Closed by its own start tag: a void element, or a self-closing one of SVG or MathML.
            const bool closedAtOnce = e.startTag != NONE && f.endPos == f.startPos && !f.hasContent;
            if (e.endTag != NONE)
                e.ending = Ending::EndTag;
            else if (byName == resources::EndTag::None || closedAtOnce)
                e.ending = Ending::Alone;
            else if (byName == resources::EndTag::Optional)
                e.ending = Ending::Implied;
            else
                e.ending = Ending::Unclosed;
        }
    }

    // One sweep over the elements by their begin, with a stack of those still open there. An
    // element the parser moved so that it overlaps its neighbour is cut at its neighbour's end.
    // One whose end the browser implies still holds the place where it ends (what is typed there
    // goes into it), unless another element starts there; one still open after the last thing
    // the parser read (a tag cut off by the end of the page is dropped) holds up to the end.
    void findInnermostRuns() {
        const auto& elements = tree_.elements_;
        std::vector<std::uint32_t> order(elements.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return elements[a].begin < elements[b].begin; });
        auto& runs = tree_.runs_;
        const auto mark = [&](Offset at, std::uint32_t element) {
            if (!runs.empty() && runs.back().from == at)
                runs.back().element = element;
            else if (runs.empty() ? element != NONE : runs.back().element != element)
                runs.push_back({at, element});
        };
        struct Open {
            std::uint32_t element;
            Offset end, reach;
        };
        std::vector<Open> open;
        const auto closeUpTo = [&](Offset at) {
            while (!open.empty() && open.back().end <= at) {
                const Offset closed = std::min(open.back().reach, at);
                open.pop_back();
                mark(closed, open.empty() ? NONE : open.back().element);
            }
        };
        for (const std::uint32_t i : order) {
            const TreeElement& e = elements[i];
            if (e.begin >= e.end) continue;
            closeUpTo(e.begin);
            const bool implied = e.ending == Ending::Implied || e.ending == Ending::Unclosed;
            const bool toTheEnd = implied && e.end >= lastContent_;
            Offset end = e.end, reach = toTheEnd ? tree_.length_ + 1 : implied ? e.end + 1 : e.end;
            if (!open.empty()) {
                end = std::min(end, open.back().end);
                reach = std::min(reach, open.back().reach);
            }
            open.push_back({i, end, reach});
            mark(e.begin, i);
        }
        closeUpTo(NONE);
    }

    std::string_view page_;
    ElementTree tree_;
    std::vector<GumboFacts> facts_;
    std::vector<base::TextRange> covered_;   // comments and raw text: no tags inside
    Offset lastContent_ = 0;                 // where the last text, comment or tag the parser read ends
    std::unordered_map<std::string, std::uint32_t> nameIndex_;
    std::vector<resources::EndTag> nameEndings_;
    std::vector<std::uint32_t> knownNames_ = std::vector<std::uint32_t>(GUMBO_TAG_LAST + 1, NONE);
};

ElementTree ElementTree::build(std::string_view page) {
    ElementTree tree = TreeBuilder(page).build();
    // libgumbo's nodes, some seventeen times the page, were many small blocks of the worker's
    // own arena, which keeps freed pages; they go back to the system now.
    ::malloc_trim(0);
    return tree;
}

}   // namespace markup
