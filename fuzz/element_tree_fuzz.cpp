// The element tree of random pages: it is built whatever the bytes, and every lookup stays
// inside the page and agrees with the others.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "markup/element_tree.h"

namespace {

// Aborts in every build, where assert would vanish under NDEBUG.
void check(bool holds) {
    if (!holds) std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::string_view page = input.rest();
    const markup::ElementTree tree = markup::ElementTree::build(page);
    check(tree.length() == page.size());
    const auto& elements = tree.elements();
    const auto& tags = tree.tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const markup::SourceTag& tag = tags[i];
        // Comes first because it proves tag.start lies inside the page, which the next line relies
        // on to index it.
        check(tag.start < tag.nameEnd && tag.nameEnd <= tag.end && tag.end <= page.size());
        check(page[tag.start] == '<');
        // Tags stand in page order without overlap but may touch: in <b><i> the first ends at 3,
        // where the second starts.
        check(i == 0 || tags[i - 1].end <= tag.start);
        check(tag.element == markup::NONE || tag.element < elements.size());
        if (const markup::SourceTag* partner = tree.partnerOf(tag)) {
            check(partner->closing != tag.closing && partner->element == tag.element);
            // Compares addresses, so the partner's partner must be this very entry of the tag
            // list, not an equal copy.
            check(tree.partnerOf(*partner) == &tag);
        }
    }
    for (std::uint32_t i = 0; i < elements.size(); ++i) {
        const markup::TreeElement& e = elements[i];
        // A parent comes before its children, so climbing from any element lowers the index each
        // step and must end.
        check(e.parent == markup::NONE || e.parent < i);
        check(e.begin <= e.end && e.end <= page.size());
        const base::TextRange range = tree.rangeOf(i);
        check(range.start <= range.end && range.end <= page.size());
        // NONE marks a missing tag and has to be ruled out before it is used as an index.
        if (e.startTag != markup::NONE) check(tags[e.startTag].element == i && !tags[e.startTag].closing);
        if (e.endTag != markup::NONE) check(tags[e.endTag].element == i && tags[e.endTag].closing);
    }
    // Goes one past the end position, so a page of 3 bytes is asked about offsets 0 to 4.
    for (std::uint32_t offset = 0; offset <= page.size() + 1; ++offset) {
        const std::uint32_t inner = tree.elementAt(offset);
        check(inner == markup::NONE || inner < elements.size());
        // Both ends count: a tag with start 4 and nameEnd 6 may be returned for offsets 4, 5 and
        // 6.
        if (const markup::SourceTag* tag = tree.tagAt(offset)) check(tag->start <= offset && offset <= tag->nameEnd);
    }
    return 0;
}
