// The in-memory edit control. Undo keeps whole snapshots: documents are small.
#include "platform/headless/memory_edit.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "base/text_lines.h"
#include "base/utf8.h"

namespace platform::headless {

// User edits pass through replaceSelection or replaceRange, which check limit_, save the old state
// with remember(), change text_ and then tell the listener. Cut, paste, clear and typeKeys end in
// replaceSelection, so the limit and the undo step hold for them too. Undo and redo share
// restoreFrom, while setText starts over with both histories empty. Offsets are byte positions in
// text_. The clipboard is a function-local static, created at first use.
std::string& MemoryEdit::clipboard() {
    static std::string shared;
    return shared;
}

// Inside an undo group, the changes after the new text still take one undo step back to it.
void MemoryEdit::setText(std::string_view text) {
    // Taken before text_ is overwritten, because the listener is told the old length as the
    // stretch removed.
    const int removed = length();
    text_ = text;
    replaced({0, removed, length()});
    selection_ = {};
    caret_ = 0;
    undo_.clear();
    redo_.clear();
    // Zero matches the emptied undo history, so the new text counts as saved.
    savePoint_ = 0;
    groupRemembered_ = false;
}

std::string MemoryEdit::textRange(int start, int end) const {
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    // A reversed range gives an empty string instead of being swapped: 7 to 3 yields nothing.
    return end <= start ? std::string() : text_.substr(start, end - start);
}

bool MemoryEdit::isUtf8() const { return base::isValidUtf8(text_); }

void MemoryEdit::setSelection(int start, int end) {
    completion_.reset();   // a caret moved elsewhere closes the list
    const int n = length();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (isUtf8()) {
        start = base::characterStart(text_, start);
        end = base::characterStart(text_, end);
    }
    // The caret takes the end as passed, before the swap: setSelection(8, 3) selects 3 to 8 with
    // the caret at 3.
    caret_ = end;
    if (start > end) std::swap(start, end);
    selection_ = {start, end};
    if (listener_) listener_->editCaretMoved();
}

// Must run before text_ changes, as it stores the state that undo returns to. With savePoint_ at 3
// and two steps undone, undo_ holds 1 state; if the save point were kept, two new changes would
// bring the size back to 3 and atSavePoint() would be true for a different text.
void MemoryEdit::remember() {
    if (groupDepth_ > 0) {
        // The group's first change has already stored the state before it, so one undo takes back
        // the whole group.
        if (groupRemembered_) return;
        groupRemembered_ = true;
    }
    // A change made after undoing past the save point leaves it behind for good.
    if (savePoint_ && *savePoint_ > undo_.size()) savePoint_.reset();
    redo_.clear();
    undo_.push_back({text_, selection_, caret_});
}

void MemoryEdit::replaced(const TextChange& change) {
    if (listener_) listener_->editReplaced(change);
}

// Sent last, once text, selection and caret agree again; setText sends only replaced().
void MemoryEdit::changed() {
    if (listener_) listener_->editChanged();
}

bool MemoryEdit::replaceSelection(std::string_view text) {
    const int removed = selection_.end - selection_.start;
    // Text that exactly reaches the limit still fits: with 29998 bytes, 3 of them selected,
    // inserting 5 gives 30000, which the default limit accepts.
    if (length() - removed + static_cast<int>(text.size()) > limit_) {
        if (listener_) listener_->editOutOfSpace();
        return false;
    }
    // Nothing to remove or insert counts as success, but adds no undo step and keeps the redo
    // history.
    if (removed == 0 && text.empty()) return true;
    if (text.size() > memoryFor) throw std::bad_alloc();
    remember();
    text_.replace(selection_.start, removed, text);
    replaced({selection_.start, removed, static_cast<int>(text.size())});
    const int caret = selection_.start + static_cast<int>(text.size());
    selection_ = {caret, caret};
    caret_ = caret;
    changed();
    return true;
}

bool MemoryEdit::replaceRange(int start, int end, std::string_view text, Selection after) {
    const Selection kept = selection_;
    // Borrows the clamping and character alignment of setSelection for the range, then puts the
    // old selection back so that the undo snapshot holds it.
    setSelection(start, end);
    const Selection range = selection_;
    selection_ = kept;
    const int removed = range.end - range.start;
    if (length() - removed + static_cast<int>(text.size()) > limit_) {
        if (listener_) listener_->editOutOfSpace();
        return false;
    }
    if (removed == 0 && text.empty()) {
        setSelection(after.start, after.end);
        return true;
    }
    if (text.size() > memoryFor) throw std::bad_alloc();
    remember();
    text_.replace(range.start, removed, text);
    replaced({range.start, removed, static_cast<int>(text.size())});
    // Comes after the replacement because the offsets in after refer to the new text and are
    // clamped to its length.
    setSelection(after.start, after.end);
    changed();
    return true;
}

int MemoryEdit::lineCount() const { return base::lineCountOf(text_); }
int MemoryEdit::lineIndex(int line) const { return base::lineStartOf(text_, line); }
int MemoryEdit::lineFromOffset(int offset) const { return base::lineOfOffset(text_, std::clamp(offset, 0, length())); }

// Takes an offset anywhere in the line, not a line number.
int MemoryEdit::lineLength(int offset) const {
    const int start = base::lineStartOf(text_, lineFromOffset(offset));
    return base::lineEndOf(text_, start) - start;
}

std::string MemoryEdit::line(int line) const {
    const int start = base::lineStartOf(text_, line);
    // A negative start means there is no such line.
    if (start < 0) return {};
    return text_.substr(start, base::lineEndOf(text_, start) - start);
}

// Undo and redo move one state from one history to the other. The change is told as the one
// stretch that differs between the two texts.
void MemoryEdit::restoreFrom(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    if (from.empty()) return;
    to.push_back({text_, selection_, caret_});
    const std::string& before = from.back().text;
    const auto common =
        static_cast<int>(std::mismatch(text_.begin(), text_.end(), before.begin(), before.end()).first - text_.begin());
    // Limits the tail to what the common prefix leaves, so the two never overlap. Going from
    // "abXcd" back to "abcd", common is 2, shorter is 2 and tail is 2, which gives a change at 2
    // with 1 byte removed and 0 inserted. From "aaa" to "aa", common is 2 and shorter is 0, so the
    // tail stays 0.
    const int shorter = std::min(length(), static_cast<int>(before.size())) - common;
    int tail = 0;
    while (tail < shorter && text_[text_.size() - 1 - static_cast<std::size_t>(tail)] ==
                                 before[before.size() - 1 - static_cast<std::size_t>(tail)])
        ++tail;
    const TextChange change{common, length() - common - tail, static_cast<int>(before.size()) - common - tail};
    // The change is worked out by now; from here on the snapshot's text is moved out and before
    // must not be read.
    text_ = std::move(from.back().text);
    selection_ = from.back().selection;
    caret_ = from.back().caret;
    from.pop_back();
    replaced(change);
    changed();
}

void MemoryEdit::undo() { restoreFrom(undo_, redo_); }

void MemoryEdit::redo() { restoreFrom(redo_, undo_); }

void MemoryEdit::beginUndoGroup() {
    // Groups nest: only the outermost begin starts a new undo step, and inner ones join it.
    if (groupDepth_++ == 0) groupRemembered_ = false;
}

void MemoryEdit::endUndoGroup() {
    if (groupDepth_ > 0) --groupDepth_;
}

void MemoryEdit::cut() {
    // With nothing selected the clipboard keeps its content.
    if (selection_.start == selection_.end) return;
    copy();
    clear();
}

void MemoryEdit::copy() {
    if (selection_.start == selection_.end) return;
    clipboard() = text_.substr(selection_.start, selection_.end - selection_.start);
}

void MemoryEdit::paste() {
    if (!clipboard().empty()) replaceSelection(clipboard());
}

void MemoryEdit::clear() {
    if (selection_.start != selection_.end) replaceSelection("");
}

namespace {

bool startsWith(std::string_view item, std::string_view word, bool ignoreCase) {
    if (item.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto a = static_cast<unsigned char>(item[i]), b = static_cast<unsigned char>(word[i]);
        if (a != b && !(ignoreCase && std::tolower(a) == std::tolower(b))) return false;
    }
    return true;
}

}   // namespace

void MemoryEdit::typeKeys(std::string_view text) {
    for (int at = 0; at < static_cast<int>(text.size());) {
        // Steps by whole characters, so a character of several bytes is one change and one
        // editTyped call.
        const int size = base::characterLength(text, at, true);
        const char32_t code = base::characterAt(text, at, size);
        const std::string_view character = text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(size));
        at += size;
        // A character refused by the limit ends the typing, and the rest of the text is dropped.
        if (!replaceSelection(character)) return;
        if (completion_) {
            const int from = completion_->wordStart;
            // The word runs from wordStart to the caret: with wordStart 5 and the caret at 7, it
            // is the two bytes from 5. A caret before wordStart closes the list.
            const std::string_view word =
                caret_ >= from ? std::string_view(text_).substr(from, caret_ - from) : std::string_view();
            const bool picks = caret_ >= from && std::any_of(completion_->items.begin(), completion_->items.end(),
                                                             [&](const std::string& item) {
                                                                 return startsWith(item, word, completion_->ignoreCase);
                                                             });
            if (!picks) completion_.reset();
        }
        if (listener_) listener_->editTyped(code);
    }
}

void MemoryEdit::chooseCompletion(int item) {
    // Closed before the listener is told, so a list it opens in response stays open.
    completion_.reset();
    if (listener_) listener_->editCompletionChosen(item);
}

}   // namespace platform::headless
