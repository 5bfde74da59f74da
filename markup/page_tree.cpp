// The page tree: one build at a time on a worker, the changes made since the text was taken kept
// beside each tree, and every lookup mapped through them.
#include "markup/page_tree.h"

#include <algorithm>
#include <utility>

#include "platform/main_window.h"

namespace markup {
namespace {

using platform::TextChange;

// The path shows at most this many of the innermost elements: deeper ones start with "... > ".
constexpr std::size_t PATH_NAMES = 16;
// Past this many changes without a pause a build is cheaper than mapping through them all.
constexpr std::size_t MAPPED_CHANGES = 1000;

// Where a tree's stretch of text lies now; nothing when a change since touched it. A change that
// only touches its ends (typing right before or after a tag) leaves it whole.
std::optional<base::TextRange> forward(base::TextRange range, const std::vector<TextChange>& changes) {
    long long start = range.start, end = range.end;
    for (const TextChange& c : changes) {
        if (c.position >= end) continue;
        if (c.position + c.removed > start) return std::nullopt;
        start += c.inserted - c.removed;
        end += c.inserted - c.removed;
    }
    return base::TextRange{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)};
}

// Where an offset of the current text was in the tree's text; an offset inside text inserted
// since has no place there, unless it may take the place where that text went in.
enum class Inserted { NoPlace, ItsPlace };
std::optional<std::uint32_t> backward(int offset, const std::vector<TextChange>& changes, Inserted inserted) {
    long long at = std::max(offset, 0);
    for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
        if (at >= c->position + c->inserted) {
            at -= c->inserted - c->removed;
        } else if (at > c->position) {
            if (inserted == Inserted::NoPlace) return std::nullopt;
            at = c->position;
        }
    }
    return static_cast<std::uint32_t>(at);
}

}   // namespace

PageTree& pageTree() {
    static PageTree tree;
    return tree;
}

void PageTree::reset() {
    ++generation_;   // a build still running is dropped when it comes back
    tree_.reset();
    treeChanges_ = {};
    jobChanges_ = {};
    building_ = again_ = tooLargeNoted_ = false;
    waiting_.clear();
    marked_.clear();
}

bool PageTree::holds(const ChangesSince& since) const {
    const platform::EditControl* edit = base::app().editWindow;
    return edit && !since.broken && since.revision == base::app().revision && since.length == edit->length();
}

bool PageTree::current() const { return tree_ && holds(treeChanges_) && treeChanges_.changes.empty(); }

void PageTree::textReplaced(const TextChange& change) {
    for (ChangesSince* since : {&treeChanges_, &jobChanges_}) {
        if (since == &jobChanges_ && !building_) continue;
        // A new text, or all of it replaced: nothing of the old one is left to map.
        if ((change.position == 0 && change.removed >= since->length) || since->changes.size() >= MAPPED_CHANGES)
            since->broken = true;
        since->changes.push_back(change);
        since->length += change.inserted - change.removed;
    }
}

void PageTree::textChanged() {
    const platform::Revision revision = base::app().revision;
    for (ChangesSince* since : {&treeChanges_, &jobChanges_}) {
        // A revision that moved by more than this change saw a change nobody told of: a load.
        if (since->revision + 1 != revision) since->broken = true;
        since->revision = revision;
    }
    platform::background().startTimer(platform::QuietTimer::ElementTree, TREE_QUIET_MILLISECONDS,
                                      [] { pageTree().rebuild(); });
    markTagAtCaret();
}

void PageTree::rebuild() {
    const platform::EditControl* edit = base::app().editWindow;
    if (!edit) return;
    platform::background().stopTimer(platform::QuietTimer::ElementTree);
    if (edit->length() > LARGEST_TREE_PAGE) {
        tree_.reset();
        waiting_.clear();
        if (!std::exchange(tooLargeNoted_, true) && base::app().mainWindow)
            base::app().mainWindow->showStatusNote(
                "The matching tags, the element path and closing-tag completion are off for pages over 32 MB");
        return;
    }
    tooLargeNoted_ = false;
    if (building_) {
        again_ = true;
        return;
    }
    building_ = true;
    again_ = false;
    jobChanges_ = {base::app().revision, edit->length(), false, {}};
    auto text = std::make_shared<const std::string>(edit->text());
    platform::background().run([text, generation = generation_]() -> platform::Finish {
        auto tree = std::make_shared<ElementTree>(ElementTree::build(*text));
        return [generation, tree] { pageTree().arrived(generation, tree); };
    });
}

// A tree whose text was changed while it was built still serves, through those changes; the
// next build follows at once when the quiet period ended meanwhile.
void PageTree::arrived(unsigned generation, std::shared_ptr<ElementTree> tree) {
    if (generation != generation_) return;
    building_ = false;
    const platform::Revision started = jobChanges_.revision;
    if (holds(jobChanges_)) {
        tree_ = std::move(tree);
        treeChanges_ = std::move(jobChanges_);
    }
    jobChanges_ = {};
    const bool usable = tree_ && holds(treeChanges_);
    if (again_ || (!usable && started != base::app().revision) || (!waiting_.empty() && !current())) rebuild();
    if (current()) {
        auto due = std::exchange(waiting_, {});
        for (auto& [revision, then] : due)
            if (revision == base::app().revision) then(*tree_);
    }
    markTagAtCaret();
    if (arrival_) arrival_();
}

const ElementTree* PageTree::mapped() {
    if (!(tree_ && holds(treeChanges_)) && !building_) rebuild();
    return tree_ && holds(treeChanges_) ? tree_.get() : nullptr;
}

std::optional<TagMatch> PageTree::matchAt(int offset) {
    const ElementTree* tree = mapped();
    if (!tree) return std::nullopt;
    const auto& changes = treeChanges_.changes;
    const auto old = backward(offset, changes, Inserted::NoPlace);
    const SourceTag* tag = old ? tree->tagAt(*old) : nullptr;
    if (!tag) return std::nullopt;
    const auto range = forward({tag->start, tag->end}, changes);
    if (!range) return std::nullopt;
    TagMatch match{*range, std::nullopt, false};
    if (const SourceTag* partner = tree->partnerOf(*tag)) {
        match.partner = forward({partner->start, partner->end}, changes);
        if (!match.partner) return std::nullopt;
        match.matched = true;
    } else if (tag->element != NONE && !tag->closing) {
        const Ending ending = tree->elements()[tag->element].ending;
        match.matched = ending == Ending::Alone || ending == Ending::Implied;
    }
    return match;
}

std::string PageTree::pathAt(int offset) {
    const ElementTree* tree = mapped();
    if (!tree) return {};
    std::vector<std::string_view> names;
    std::uint32_t element = tree->elementAt(*backward(offset, treeChanges_.changes, Inserted::ItsPlace));
    for (; element != NONE && names.size() < PATH_NAMES; element = tree->elements()[element].parent)
        names.push_back(tree->nameOf(element));
    std::string path = element != NONE ? "... > " : "";
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        path += *name;
        if (name + 1 != names.rend()) path += " > ";
    }
    return path;
}

void PageTree::markTagAtCaret() {
    platform::EditControl* edit = base::app().editWindow;
    if (!edit) return;
    std::vector<platform::MarkedRange> ranges;
    const platform::Selection selection = edit->selection();
    if (selection.start == selection.end) {
        if (const auto match = matchAt(edit->caret())) {
            const auto mark = match->matched ? platform::TagMark::Matched : platform::TagMark::Unmatched;
            const auto add = [&](base::TextRange r) {
                ranges.push_back({static_cast<int>(r.start), static_cast<int>(r.end), mark});
            };
            add(match->tag);
            if (match->partner) add(*match->partner);
            std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
        }
    }
    if (ranges == marked_) return;
    marked_ = ranges;
    edit->markTags(ranges);
}

void PageTree::whenCurrent(std::function<void(const ElementTree&)> then) {
    if (current()) {
        then(*tree_);
        return;
    }
    waiting_.emplace_back(base::app().revision, std::move(then));
    rebuild();
}

}   // namespace markup
