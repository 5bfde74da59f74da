// The multi-line edit control that holds the whole document, as the core sees it.
// Implemented by platform/headless/memory_edit.cpp and platform/qt/scintilla_edit.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/editor_font.h"
#include "base/window_fit.h"

namespace platform {

struct Selection {
    int start = 0;
    int end = 0;   // one past the last selected byte; start == end is the caret
    bool operator==(const Selection&) const = default;
};

enum class Severity { Error, Warning, Note };

// A finding of the page check, marked in the text.
struct TextMark {
    Severity severity = Severity::Warning;
    int start = 0, end = 0;   // the bytes underlined; none when start == end
    std::string message;      // shown below its line while the caret is on that line
    bool operator==(const TextMark&) const = default;
};

class EditControl;

// One change of the text: `removed` bytes at `position` gave way to `inserted` bytes.
struct TextChange {
    int position = 0;
    int removed = 0;
    int inserted = 0;
    bool operator==(const TextChange&) const = default;
};

// The two looks of the matching-tag highlight.
enum class TagMark { Matched, Unmatched };
struct MarkedRange {
    int start = 0, end = 0;
    TagMark mark = TagMark::Matched;
    bool operator==(const MarkedRange&) const = default;
};

// A completion list at the caret: names for the word that starts at wordStart and ends at the caret.
struct CompletionList {
    int wordStart = 0;
    std::vector<std::string> items;   // as shown, in this order; none holds a line end
    bool ignoreCase = true;           // the letters typed pick an item whatever their case
    bool operator==(const CompletionList&) const = default;
};

// Receives the control's notifications, raised once per change before the call returns.
class EditListener {
public:
    virtual ~EditListener() = default;
    virtual void editChanged() = 0;      // EN_UPDATE
    virtual void editOutOfSpace() = 0;   // EN_ERRSPACE: an insertion did not fit and was refused whole
    // The caret or the selection may have moved; raised at the latest when the control is next drawn.
    virtual void editCaretMoved() {}
    // Each change of the text, in the order made, before the editChanged that announces it; a new
    // text (setText) too, as one change of all of it.
    virtual void editReplaced(const TextChange&) {}
    // The control is being destroyed: nothing may use it from now on, a result that arrives later
    // from the background included.
    virtual void editDestroyed(const EditControl*) {}
    // A character the user typed, told after the change it made.
    virtual void editTyped(char32_t) {}
    // Return or Tab took this item of the completion list shown; the text is as typed so far.
    virtual void editCompletionChosen(int) {}
};

// Every offset is a byte offset; CR LF counts two. A line ends at CR LF, a lone CR or a lone LF.
class EditControl {
public:
    virtual ~EditControl() = default;

    virtual std::string text() const = 0;
    // Hands the whole text to the reader without copying it where the control holds the
    // document's own bytes. The view lasts for the call; the reader must not change the control.
    virtual void readText(const std::function<void(std::string_view)>& reader) const = 0;
    // The bytes from start up to end, both clamped to the text; empty when end <= start.
    virtual std::string textRange(int start, int end) const = 0;
    virtual int length() const = 0;
    // True while the text is valid UTF-8: it is then UTF-8, else Windows-1252.
    virtual bool isUtf8() const = 0;
    // Replaces the whole text; selection and undo history are gone, the caret is at 0.
    // Not held to the limit. Raises no change notification: loading a document is no edit of it.
    virtual void setText(std::string_view text) = 0;

    virtual Selection selection() const = 0;
    // Where the caret stands: the end that setSelection was given last, or after an insertion.
    virtual int caret() const = 0;
    // Offsets are clamped to the text; a reversed pair is put in order, the caret at end. In a
    // UTF-8 text an offset between the bytes of a character moves back to the character's start.
    virtual void setSelection(int start, int end) = 0;
    // Undoable. Refused whole (returns false, raises out-of-space) when the result would pass the limit.
    virtual bool replaceSelection(std::string_view text) = 0;
    // Replaces the bytes from start to end (clamped, put in order), then selects `after` (clamped)
    // without bringing it into view: a command on the whole text leaves the view where it was.
    // Undoable; refused whole as replaceSelection is, the selection then unchanged.
    virtual bool replaceRange(int start, int end, std::string_view text, Selection after) = 0;

    virtual int lineCount() const = 0;           // never 0: an empty text has one empty line
    virtual int lineIndex(int line) const = 0;   // offset of the line's first byte, -1 past the last line
    virtual int lineFromOffset(int offset) const = 0;
    virtual int lineLength(int offset) const = 0;   // length, without its line end, of the line holding offset
    virtual std::string line(int line) const = 0;   // without its line end

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;
    // Takes back the last undo, until a new change is made.
    virtual bool canRedo() const = 0;
    virtual void redo() = 0;
    // The save point: the text as its file holds it. Undo back to it leaves the text unchanged
    // from the file; a change made after undoing past it loses it. A new text is at its save point.
    virtual void setSavePoint() = 0;
    virtual void forgetSavePoint() = 0;   // the file now holds no text of the undo history
    virtual bool atSavePoint() const = 0;
    // Changes between begin and end are taken back by one undo. Groups nest.
    virtual void beginUndoGroup() = 0;
    virtual void endUndoGroup() = 0;

    // With nothing selected, cut and copy do nothing and the clipboard keeps its text.
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;   // as replaceSelection with the clipboard's text
    virtual void clear() = 0;   // deletes the selection
    virtual bool clipboardHasText() const = 0;

    virtual int limit() const = 0;
    virtual void setLimit(int bytes) = 0;
    virtual void setWordWrap(bool on) = 0;
    // Shows these stretches marked as matched or unmatched tags, in place of those shown before.
    // The marks move with the text until the next call.
    virtual void markTags(std::span<const MarkedRange> ranges) = 0;
    // Scrolls, where the view has room, so that the selection shows outside the area of the
    // screen (a dialog beside the page); nothing when it already does.
    virtual void keepSelectionClearOf(const base::ScreenRect& area) = 0;
    // Shows the list below the caret, its item for the letters typed already picked; typing goes on
    // picking. Return or Tab chooses the picked item (editCompletionChosen) and writes nothing of
    // its own; Escape or any other key closes the list and leaves the text as typed.
    virtual void showCompletion(const CompletionList& list) = 0;
    // The element and attribute names the syntax colouring knows, blank-separated and in lower
    // case; any other name shows as unknown.
    virtual void setKnownNames(std::string_view names) = 0;
    // Shows the whole text, every colouring style alike, in the font; the text is untouched.
    virtual void setFont(const base::FontDescription& font) = 0;
    virtual void setListener(EditListener* listener) = 0;
    // The page check's marks: each marks its line in the margin, underlines its bytes and shows
    // its message while the caret is on its line; they move with later edits. Replaces the
    // marks before; an empty list removes them and the margin they need.
    virtual void setTextMarks(std::vector<TextMark> marks) = 0;
};

// One undo step for a whole command.
class UndoGroup {
public:
    explicit UndoGroup(EditControl& edit) : edit_(edit) { edit_.beginUndoGroup(); }
    ~UndoGroup() { edit_.endUndoGroup(); }
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    EditControl& edit_;
};

}   // namespace platform
