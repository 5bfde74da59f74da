// The tag commands act on a tree of the current text: right after an edit they wait for it, and
// do nothing when the text or the selection changes before it comes.
#include "markup/tag_commands.h"

#include <algorithm>

#include "markup/page_tree.h"

namespace markup {
namespace {

std::uint32_t nameStart(const SourceTag& tag) { return tag.start + (tag.closing ? 2 : 1); }

// Runs the action on the tree of the text once there is one, if the selection is still the same.
template <typename Action>
void onCurrentTree(platform::EditControl& edit, Action action) {
    const platform::Selection asked = edit.selection();
    pageTree().whenCurrent([&edit, asked, action](const ElementTree& tree) {
        if (edit.selection() == asked) action(tree);
    });
}

}   // namespace

Outcome GoToMatchingTag(platform::EditControl& edit) {
    onCurrentTree(edit, [&edit](const ElementTree& tree) {
        const auto caret = static_cast<std::uint32_t>(std::max(edit.caret(), 0));
        const SourceTag* tag = tree.tagAt(caret);
        const SourceTag* partner = tag ? tree.partnerOf(*tag) : nullptr;
        if (!partner) return;
        // On the '<' (or between it and the '/') the caret goes to the partner's '<'.
        const auto into = static_cast<long long>(caret) - nameStart(*tag);
        const long long partnerName = partner->nameEnd - nameStart(*partner);
        const long long to =
            caret <= tag->start ? partner->start : nameStart(*partner) + std::clamp(into, 0LL, partnerName);
        edit.setSelection(static_cast<int>(to), static_cast<int>(to));
    });
    return Outcome::Done;
}

Outcome SelectElement(platform::EditControl& edit) {
    onCurrentTree(edit, [&edit](const ElementTree& tree) {
        const platform::Selection selected = edit.selection();
        const auto start = static_cast<std::uint32_t>(std::max(selected.start, 0));
        const auto end = static_cast<std::uint32_t>(std::max(selected.end, 0));
        const SourceTag* tag = selected.start == selected.end ? tree.tagAt(start) : nullptr;
        std::uint32_t element = tag && tag->element != NONE ? tag->element : tree.elementAt(start);
        for (; element != NONE; element = tree.elements()[element].parent) {
            const base::TextRange range = tree.rangeOf(element);
            const bool holds = range.start <= start && end <= range.end;
            if (holds && range.start < range.end && !(range.start == start && range.end == end)) {
                edit.setSelection(static_cast<int>(range.start), static_cast<int>(range.end));
                return;
            }
        }
    });
    return Outcome::Done;
}

}   // namespace markup
