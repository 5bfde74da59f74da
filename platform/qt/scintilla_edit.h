// The document's edit control on QScintilla: byte positions, CR LF line ends, the HTML lexer,
// the text limit on every insertion, and no key binding that hides an accelerator.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QMetaObject>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accelerator.h"
#include "platform/edit_control.h"

class QFont;

namespace platform::qt {

class TextMarks;

// Owned by its Qt parent. The names QsciScintilla shares with the contract (undo, cut, copy,
// paste, clear) mean the contract's here, also for QScintilla's own context menu: clear()
// deletes the selection.
//
// Every insertion is held to the limit and refused whole when it does not fit: the contract's
// calls, typing, Tab, Enter, pasting by key or menu, input-method text and drops are checked
// before anything is deleted; any other insertion (QScintilla's own commands) is refused by
// the insert check. File drops (URLs) are left to the parent window.
//
// Notifications go out once per call or keystroke, after the change and before it returns.
// The text shows as UTF-8 while it is valid UTF-8, else as Windows-1252; the clipboard and
// drops convert through the same encoding, the bytes of the document are never converted.
// In a UTF-8 text every selection starts and ends on a character boundary.
//
// setText and setSelection hide QsciScintilla's QString and line-and-index ones on purpose: those
// stay reachable through the base, and a call in bytes cannot reach them by mistake. clang (and
// so clang-tidy) would warn of it; g++ does not.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
class ScintillaEdit final : public QsciScintilla, public EditControl {
    Q_OBJECT
public:
    // The accelerators' keys are taken from QScintilla's own bindings, so they reach the window.
    explicit ScintillaEdit(QWidget* parent = nullptr, std::span<const Accelerator> freedKeys = {});
    ~ScintillaEdit() override;

    QWidget* widget() { return this; }
    // The editor font, for every style of the lexer.
    void setEditorFont(const QFont& font);
    // The line-number margin at the left edge.
    void showLineNumbers(bool on);
    bool showsLineNumbers() const { return marginWidth(0) > 0; }
    // True while the text is shown as UTF-8; a change outside a call is shown so a moment later.
    bool showsUtf8() const { return utf8_; }

    // For the accessible object: offsets in characters of the text as shown, found from the line
    // character index, which is kept while keepCharacterIndex(true) has not been taken back.
    void keepCharacterIndex(bool keep);
    int characterOf(long position) const;
    long positionOfCharacter(int character) const;
    QString shownText(long from, long to) const;
    // Replaces the shown text between two positions, through replaceSelection.
    void replaceCharacters(long from, long to, const QString& text);

    std::string text() const override;
    void readText(const std::function<void(std::string_view)>& reader) const override;
    std::string textRange(int start, int end) const override;
    int length() const override;
    bool isUtf8() const override;
    void setText(std::string_view text) override;

    Selection selection() const override;
    int caret() const override;
    void setSelection(int start, int end) override;
    bool replaceSelection(std::string_view text) override;
    bool replaceRange(int start, int end, std::string_view text, Selection after) override;

    int lineCount() const override;
    int lineIndex(int line) const override;
    int lineFromOffset(int offset) const override;
    int lineLength(int offset) const override;
    std::string line(int line) const override;

    bool canUndo() const override;
    void undo() override;
    void setSavePoint() override;
    void forgetSavePoint() override { savePointKept_ = false; }
    bool atSavePoint() const override;
    bool canRedo() const override;
    void redo() override;
    void beginUndoGroup() override;
    void endUndoGroup() override;

    void cut() override;
    void copy() override;
    void paste() override;
    void clear() override;
    bool clipboardHasText() const override;

    int limit() const override { return limit_; }
    void setLimit(int bytes) override { limit_ = bytes; }
    void setWordWrap(bool on) override;
    void markTags(std::span<const MarkedRange> ranges) override;
    void showCompletion(const CompletionList& list) override;
    // The indicator that shows the mark, for tests.
    int tagIndicator(TagMark mark) const { return mark == TagMark::Matched ? matchedIndicator_ : unmatchedIndicator_; }
    void keepSelectionClearOf(const base::ScreenRect& area) override;
    void setKnownNames(std::string_view names) override;
    void setFont(const base::FontDescription& font) override;
    void setListener(EditListener* listener) override { listener_ = listener; }
    void setTextMarks(std::vector<TextMark> marks) override;
    TextMarks& textMarks() { return *textMarks_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    class Batch;

    void modified(int type, long at, const char* text, int bytes, int token);
    void tellScreenReader(bool inserted, long at, std::string_view changed);
    bool mayMakeUtf8(long at, std::string_view changed, long after) const;
    void tellListener(bool inserted, bool undoing, int offset, std::string_view held);
    void tellInsertion();
    void tell(const TextChange& change, bool undoing);
    void colourTagMarks();
    void fitScrollWidth();
    void fitLineNumbers();
    void noteChange();
    void refuse();
    void deliver();
    void decideEncoding();   // after an edit of the control's own, when it may have changed
    void changeEncoding(std::string_view document, bool utf8);
    void setEncoding(bool utf8);
    bool fits(int inserted, int removed) const;
    bool admits(int inserted);
    void dropText(int position, const std::string& bytes, bool move);

    // What the control holds: UTF-8, the document's bytes or their characters' UTF-8 form.
    std::string_view characters() const;
    std::string_view heldRange(long from, long to) const;
    // In a UTF-8 text, the start of the character the offset falls in.
    int characterStartAt(int offset) const;
    std::string toDocument(std::string_view held) const;
    std::string toHeld(std::string_view bytes) const;
    void replaceHeld(long from, long to, std::string_view held);
    void replaceDocumentRange(int start, int end, std::string_view text);
    // A document offset as the control's position and back.
    long position(int offset) const;
    int offsetOf(long position) const;

    EditListener* listener_ = nullptr;
    TextMarks* textMarks_;
    QMetaObject::Connection modifiedConnection_;
    QMetaObject::Connection caretConnection_;
    QMetaObject::Connection completionConnection_;
    QMetaObject::Connection typedConnection_;
    std::vector<char32_t> typed_;   // the characters typed in this call or event, told after it
    int characterIndexKeepers_ = 0;
    int lineNumberDigits_ = 0;   // the digits the line-number margin has room for; 0 while hidden
    int limit_ = 30000;
    bool utf8_ = true;
    bool undecided_ = false;    // an edit of the control's own may have made the text UTF-8
    bool reencoding_ = false;   // the held text is written again; the document does not change
    bool enforcing_ = true;     // off while setText loads a whole text
    int batchDepth_ = 0;
    int undoDepth_ = 0;
    bool changed_ = false;
    bool outOfSpace_ = false;
    bool fitPending_ = false;     // a deletion may have shortened the longest line
    bool savePointKept_ = true;   // Scintilla's save point still names the file's text
    struct Insertion {
        int offset;
        long at;
        int bytes;
        bool undoing;
        bool told;      // the listener hears of it (not while a whole text is loaded)
        bool counted;   // a change of the document (not the encoding's rewriting of it)
    };
    std::optional<Insertion> insertion_;   // the insertion just made, until its text is read
    std::vector<TextChange> undone_;       // the steps of an undo or redo, told once it is done
    bool undoing_ = false;
    int lengthBeforeUndo_ = 0;
    bool encodingCrossed_ = false;   // the undo or redo went past a change of encoding
    int matchedIndicator_ = -1;
    int unmatchedIndicator_ = -1;
};
#ifdef __clang__
#pragma clang diagnostic pop
#endif

}   // namespace platform::qt
