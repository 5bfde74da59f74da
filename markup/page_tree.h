// The element tree of the document in the edit control: rebuilt on a worker once typing pauses,
// and looked up at every caret move through the changes made since it was built, so that a
// caret move never waits for a parse.
// Implemented by markup/page_tree.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "markup/element_tree.h"
#include "platform/background.h"
#include "platform/edit_control.h"

namespace markup {

// How long typing must pause before the tree is built again: a quarter of a second.
inline constexpr int TREE_QUIET_MILLISECONDS = 250;

// What the highlight shows for a tag: the tag, its partner, and whether it is matched (a pair,
// a void element, an element whose end the browser may imply) or not.
struct TagMatch {
    base::TextRange tag;
    std::optional<base::TextRange> partner;
    bool matched = false;
    bool operator==(const TagMatch&) const = default;
};

// The largest page whose element tree is built: libgumbo takes some seventeen times the page
// while it parses, 1.5 GB for a page of 100 MB.
inline constexpr int LARGEST_TREE_PAGE = 32 << 20;

class PageTree {
public:
    // Forgets the tree: a new window, a new document history.
    void reset();
    // The edit control's notifications: each change, then (once the revision has moved) the
    // change notification, which starts the quiet period.
    void textReplaced(const platform::TextChange& change);
    void textChanged();
    // Called with nothing whenever a tree arrives, so the window can show what it now knows.
    void setArrival(std::function<void()> arrival) { arrival_ = std::move(arrival); }

    // The tag at the offset of the current text with its partner; nothing when there is none,
    // when an edit since the tree was built touched either, or when there is no tree yet.
    std::optional<TagMatch> matchAt(int offset);
    // "html > body > table > tr > td": the elements holding the offset; empty without a tree.
    std::string pathAt(int offset);
    // Shows the highlight of the tag at the caret, or none.
    void markTagAtCaret();

    // Calls `then` with the tree of the current text, at once when there is one, else when the
    // build started now comes back; not at all when the text changes before.
    void whenCurrent(std::function<void(const ElementTree&)> then);

    // Builds the tree of the current text now, unless a build is running: it follows that one.
    // A page over LARGEST_TREE_PAGE gets none, and the window says so once.
    void rebuild();

private:
    // The changes made since a text was taken, and whether they are all there is to know.
    struct ChangesSince {
        platform::Revision revision = 0;
        long long length = 0;   // of the text after the changes
        bool broken = false;
        std::vector<platform::TextChange> changes;
    };

    bool holds(const ChangesSince& since) const;
    bool current() const;
    const ElementTree* mapped();   // the tree, when its changes can be mapped; starts a build when not
    void arrived(unsigned generation, std::shared_ptr<ElementTree> tree);

    std::shared_ptr<const ElementTree> tree_;
    ChangesSince treeChanges_;
    ChangesSince jobChanges_;
    bool building_ = false;
    bool again_ = false;
    bool tooLargeNoted_ = false;   // the page outgrew the tree, and the window said so
    unsigned generation_ = 0;
    std::vector<std::pair<platform::Revision, std::function<void(const ElementTree&)>>> waiting_;
    std::function<void()> arrival_;
    std::vector<platform::MarkedRange> marked_;
};

// The page tree of this run's window.
PageTree& pageTree();

}   // namespace markup
