// The QScintilla edit control. Positions are Scintilla's byte positions; whole-text and range
// transfers use lengths, so NUL bytes survive. Changes are gathered in a batch per call or
// event and announced once at its end.
#include "platform/qt/scintilla_edit.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

#include "base/utf8.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/document_codec.h"

namespace platform::qt {
namespace {

// Takes every accelerator's key from QScintilla, so that it reaches the window's shortcut.
void freeAcceleratorKeys(QsciCommandSet& commands, std::span<const Accelerator> accelerators) {
    for (const Accelerator& accelerator : accelerators) {
        const int key = acceleratorKey(accelerator).toCombined();
        for (QsciCommand* command : commands.commands()) {
            if (command->key() == key) command->setKey(0);
            if (command->alternateKey() == key) command->setAlternateKey(0);
        }
    }
}

bool isLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QByteArray bytesOf(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

}   // namespace

// Holds the notifications of one call or event until its end.
class ScintillaEdit::Batch {
public:
    explicit Batch(ScintillaEdit& edit) : edit_(edit) { ++edit_.batchDepth_; }
    ~Batch() {
        if (--edit_.batchDepth_ == 0) edit_.deliver();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    ScintillaEdit& edit_;
};

ScintillaEdit::ScintillaEdit(QWidget* parent, std::span<const Accelerator> freedKeys) : QsciScintilla(parent) {
    setLexer(new QsciLexerHTML(this));
    setMarginWidth(1, 0);
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    SendScintilla(SCI_SETMODEVENTMASK,
                  static_cast<unsigned long>(SendScintilla(SCI_GETMODEVENTMASK) | SC_MOD_INSERTCHECK));
    modifiedConnection_ =
        connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
                [this](int, int type, const char*, int bytes, int, int, int, int, int, int) { modified(type, bytes); });
    freeAcceleratorKeys(*standardCommands(), freedKeys);
    decideEncoding({});
}

ScintillaEdit::~ScintillaEdit() { disconnect(modifiedConnection_); }

void ScintillaEdit::setEditorFont(const QFont& font) { lexer()->setFont(font); }

std::string_view ScintillaEdit::characters() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {bytes, static_cast<std::size_t>(length())};
}

std::string ScintillaEdit::text() const { return std::string(characters()); }

int ScintillaEdit::length() const { return static_cast<int>(SendScintilla(SCI_GETLENGTH)); }

bool ScintillaEdit::isUtf8() const { return undecided_ ? base::isValidUtf8(characters()) : utf8_; }

std::string ScintillaEdit::textRange(int start, int end) const {
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    if (end <= start) return {};
    std::string bytes(end - start + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, static_cast<long>(start), static_cast<long>(end), bytes.data());
    bytes.resize(end - start);
    return bytes;
}

// Emptying the undo history also forgets open undo groups, so they are closed first and opened
// again after: the changes that follow inside them still undo as one. The encoding is decided
// on the new text before it goes in, and stays decided for it.
void ScintillaEdit::setText(std::string_view text) {
    Batch batch(*this);
    const bool changedBefore = changed_;
    decideEncoding(text);
    enforcing_ = false;
    for (int i = 0; i < undoDepth_; ++i) SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ADDTEXT, static_cast<uintptr_t>(text.size()), text.data());
    undecided_ = false;
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    for (int i = 0; i < undoDepth_; ++i) SendScintilla(SCI_BEGINUNDOACTION);
    enforcing_ = true;
    SendScintilla(SCI_GOTOPOS, 0UL);
    changed_ = changedBefore;
}

Selection ScintillaEdit::selection() const {
    return {static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)),
            static_cast<int>(SendScintilla(SCI_GETSELECTIONEND))};
}

void ScintillaEdit::setSelection(int start, int end) {
    const int n = length();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (start > end) std::swap(start, end);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), static_cast<long>(end));
}

bool ScintillaEdit::fits(int inserted, int removed) const { return length() - removed + inserted <= limit_; }

bool ScintillaEdit::replaceSelection(std::string_view text) {
    Batch batch(*this);
    const Selection selected = selection();
    if (!fits(static_cast<int>(text.size()), selected.end - selected.start)) {
        refuse();
        return false;
    }
    if (selected.start == selected.end && text.empty()) return true;
    UndoGroup group(*this);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(selected.start), static_cast<long>(selected.end));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
    const int caret = selected.start + static_cast<int>(text.size());
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(caret), static_cast<long>(caret));
    return true;
}

int ScintillaEdit::lineCount() const { return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)); }

int ScintillaEdit::lineIndex(int line) const {
    if (line < 0 || line >= lineCount()) return -1;
    return static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

int ScintillaEdit::lineFromOffset(int offset) const {
    return static_cast<int>(
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(std::clamp(offset, 0, length()))));
}

int ScintillaEdit::lineLength(int offset) const {
    const auto line = static_cast<unsigned long>(lineFromOffset(offset));
    return static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, line) - SendScintilla(SCI_POSITIONFROMLINE, line));
}

std::string ScintillaEdit::line(int line) const {
    const int start = lineIndex(line);
    if (start < 0) return {};
    return textRange(start, static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))));
}

bool ScintillaEdit::canUndo() const { return SendScintilla(SCI_CANUNDO) != 0; }

void ScintillaEdit::undo() {
    Batch batch(*this);
    QsciScintilla::undo();
}

void ScintillaEdit::redo() {
    Batch batch(*this);
    QsciScintilla::redo();
}

// Scintilla counts the nesting itself; the count here only keeps an extra end from reaching it.
void ScintillaEdit::beginUndoGroup() {
    ++undoDepth_;
    SendScintilla(SCI_BEGINUNDOACTION);
}

void ScintillaEdit::endUndoGroup() {
    if (undoDepth_ == 0) return;
    --undoDepth_;
    SendScintilla(SCI_ENDUNDOACTION);
}

void ScintillaEdit::cut() {
    Batch batch(*this);
    copy();
    clear();
}

void ScintillaEdit::copy() {
    const Selection selected = selection();
    if (selected.start == selected.end) return;
    QApplication::clipboard()->setMimeData(toMimeData(bytesOf(textRange(selected.start, selected.end)), false));
}

void ScintillaEdit::paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    bool rectangular = false;
    const QByteArray bytes = fromMimeData(data, rectangular);
    if (!bytes.isEmpty()) replaceSelection({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void ScintillaEdit::clear() {
    const Selection selected = selection();
    if (selected.start != selected.end) replaceSelection("");
}

bool ScintillaEdit::clipboardHasText() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void ScintillaEdit::setWordWrap(bool on) {
    setWrapMode(on ? WrapWord : WrapNone);
    SendScintilla(SCI_SETHSCROLLBAR, static_cast<unsigned long>(!on));
}

// The insert check comes before every insertion; a refused one goes in as nothing.
void ScintillaEdit::modified(int type, int bytes) {
    if ((type & SC_MOD_INSERTCHECK) != 0) {
        if (enforcing_ && length() + bytes > limit_) {
            SendScintilla(SCI_CHANGEINSERTION, 0UL, "");
            refuse();
        }
        return;
    }
    if ((type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0 && bytes > 0) noteChange();
}

// A change outside any batch (QScintilla's own menu, a drag out of the window) is announced at
// once; the encoding is decided after Scintilla has finished the change.
void ScintillaEdit::noteChange() {
    changed_ = true;
    undecided_ = true;
    if (batchDepth_ > 0) return;
    changed_ = false;
    if (listener_) listener_->editChanged();
    QMetaObject::invokeMethod(
        this, [this] { decideEncoding(); }, Qt::QueuedConnection);
}

void ScintillaEdit::refuse() {
    outOfSpace_ = true;
    if (batchDepth_ == 0)
        QMetaObject::invokeMethod(
            this, [this] { deliver(); }, Qt::QueuedConnection);
}

void ScintillaEdit::deliver() {
    if (changed_) {
        changed_ = false;
        decideEncoding();
        if (listener_) listener_->editChanged();
    }
    if (outOfSpace_) {
        outOfSpace_ = false;
        if (listener_) listener_->editOutOfSpace();
    }
}

void ScintillaEdit::decideEncoding() {
    if (undecided_) decideEncoding(characters());
}

void ScintillaEdit::decideEncoding(std::string_view text) {
    undecided_ = false;
    const bool utf8 = base::isValidUtf8(text);
    if (utf8 == utf8_) return;
    utf8_ = utf8;
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(utf8 ? SC_CP_UTF8 : 0));
}

// Refuses the insertion of a key when it does not fit in place of the selection.
bool ScintillaEdit::admits(int inserted) {
    const Selection selected = selection();
    if (fits(inserted, selected.end - selected.start)) return true;
    refuse();
    return false;
}

void ScintillaEdit::keyPressEvent(QKeyEvent* event) {
    Batch batch(*this);
    const int pressed = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();   // the keypad's Enter
    const int key = pressed | (event->modifiers() & ~Qt::KeypadModifier).toInt();
    if (const QsciCommand* command = standardCommands()->boundTo(key)) {
        switch (command->command()) {
        case QsciCommand::Paste: paste(); return;
        case QsciCommand::Tab: replaceSelection("\t"); return;
        case QsciCommand::Newline:
            if (!admits(2)) return;
            break;
        default: break;
        }
        QsciScintilla::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint()) {
        const std::string bytes = encodeDocument(typed, utf8_);
        // QScintilla types Latin-1 into a Windows-1252 text; the rest of Windows-1252 goes in here.
        if (!utf8_ && !isLatin1(typed)) {
            replaceSelection(bytes);
            return;
        }
        if (!admits(static_cast<int>(bytes.size()))) return;
    }
    QsciScintilla::keyPressEvent(event);
}

void ScintillaEdit::inputMethodEvent(QInputMethodEvent* event) {
    Batch batch(*this);
    const QString committed = event->commitString();
    if (committed.isEmpty() || admits(static_cast<int>(encodeDocument(committed, utf8_).size()))) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QsciScintilla::inputMethodEvent(&composing);
}

void ScintillaEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void ScintillaEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

void ScintillaEdit::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasUrls() || !data->hasText()) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const auto position = static_cast<int>(
        SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), static_cast<long>(at.y())));
    const bool move = event->source() == this && event->dropAction() == Qt::MoveAction;
    event->acceptProposedAction();
    QDragLeaveEvent leave;
    QsciScintilla::dragLeaveEvent(&leave);
    const Selection selected = selection();
    dropText(position, move ? textRange(selected.start, selected.end) : encodeDocument(data->text(), utf8_), move);
}

// A drop inserts at its point and selects what it inserted; a move within the text takes the
// selection away first, as one undo step.
void ScintillaEdit::dropText(int position, std::string bytes, bool move) {
    Batch batch(*this);
    const Selection from = selection();
    if (move && position >= from.start && position <= from.end) return;
    const int removed = move ? from.end - from.start : 0;
    if (!fits(static_cast<int>(bytes.size()), removed)) {
        refuse();
        return;
    }
    UndoGroup group(*this);
    if (move) {
        replaceSelection("");
        if (position > from.end) position -= removed;
    }
    setSelection(position, position);
    replaceSelection(bytes);
    setSelection(position, position + static_cast<int>(bytes.size()));
}

QMimeData* ScintillaEdit::toMimeData(const QByteArray& text, bool rectangular) const {
    QMimeData* data = QsciScintilla::toMimeData(text, rectangular);
    data->setText(decodeDocument({text.constData(), static_cast<std::size_t>(text.size())}, utf8_));
    return data;
}

QByteArray ScintillaEdit::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QsciScintilla::fromMimeData(source, rectangular);
    return bytesOf(encodeDocument(source->text(), utf8_));
}

}   // namespace platform::qt
