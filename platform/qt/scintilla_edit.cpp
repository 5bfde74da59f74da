// The QScintilla edit control. The control always holds UTF-8, so that every character shows as
// itself: a UTF-8 document is held as its own bytes, a Windows-1252 one as the UTF-8 form of its
// characters, turned back into its own bytes at every call and counted in characters (one per
// byte of the document). Whole-text and range transfers use lengths, so NUL bytes survive.
// Changes are gathered in a batch per call or event and announced once at its end.
#include "platform/qt/scintilla_edit.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <array>
#include <utility>

#include "base/memory.h"
#include "base/utf8.h"
#include "base/windows1252.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/document_codec.h"
#include "platform/qt/edit_accessible.h"
#include "platform/qt/editor_colours.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_marks.h"

namespace platform::qt {
namespace {

// The undo history's marks of a change of encoding: the encoding the document has after it.
constexpr int BECOMES_UTF8 = 1;
constexpr int BECOMES_WINDOWS_1252 = 2;
constexpr unsigned long UTF32_INDEX = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;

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

bool holdsWindows1252(const QString& text) {
    const auto characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](char32_t c) { return base::unicodeToWindows1252(c) >= 0; });
}

// The characters of a stretch of UTF-8: the bytes that begin one.
int characterCount(const char* bytes, int length) {
    int count = 0;
    for (int i = 0; i < length; ++i) count += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
    return count;
}

QByteArray bytesOf(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// The HTML lexer with the element and attribute names it is given, in place of its own older list.
class HtmlLexer final : public QsciLexerHTML {
public:
    using QsciLexerHTML::QsciLexerHTML;
    void setNames(std::string_view names) { names_ = names; }
    const char* keywords(int set) const override {
        return set == ELEMENTS_AND_ATTRIBUTES && !names_.empty() ? names_.c_str() : QsciLexerHTML::keywords(set);
    }

private:
    static constexpr int ELEMENTS_AND_ATTRIBUTES = 1;
    std::string names_;
};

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

ScintillaEdit::ScintillaEdit(QWidget* parent, std::span<const Accelerator> freedKeys)
    : QsciScintilla(parent), textMarks_(new TextMarks(*this)) {
    // The horizontal scroll bar reaches as far as the longest line shown, no further. Set while
    // the styles are still those already measured: setting it measures the styles again, and the
    // lexer's fonts are measured only once the editor's own font is set.
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    // The lexer's styles start in the system's fixed-width font, so its own default faces are
    // never looked up.
    auto* lexer = new HtmlLexer(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer->setDefaultFont(fixed);
    lexer->setFont(fixed, -1);
    setLexer(lexer);
    colourEditControl(*this, palette());
    setMarginWidth(1, 0);
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    // Only the notifications used here, each sent before its change. The ones after a change
    // are left out: QScintilla's base class answers each of them by counting the characters from
    // the start of the text for the screen reader, which made every keystroke cost in proportion
    // to the page. The accessible object here answers from the line character index instead.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_INSERTCHECK | SC_MOD_BEFOREINSERT |
                                                                  SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    EditAccessible::install();
    modifiedConnection_ = connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
                                  [this](int at, int type, const char* text, int bytes, int, int, int, int, int token,
                                         int) { modified(type, at, text, bytes, token); });
    caretConnection_ = connect(this, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (characterIndexKeepers_ > 0 && QAccessible::isActive()) {
            QAccessibleTextCursorEvent moved(this, characterOf(SendScintilla(SCI_GETCURRENTPOS)));
            QAccessible::updateAccessibility(&moved);
        }
        if (listener_) listener_->editCaretMoved();
    });
    // Return or Tab on the completion list takes its item: the core writes it, not Scintilla.
    completionConnection_ = connect(this, qOverload<const char*, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION),
                                    this, [this](const char*, int, int, int) {
                                        const auto item = static_cast<int>(SendScintilla(SCI_AUTOCGETCURRENT));
                                        SendScintilla(SCI_AUTOCCANCEL);
                                        QMetaObject::invokeMethod(
                                            this,
                                            [this, item] {
                                                if (listener_) listener_->editCompletionChosen(item);
                                            },
                                            Qt::QueuedConnection);
                                    });
    typedConnection_ = connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [this](int typed) {
        typed_.push_back(static_cast<char32_t>(typed));
        if (batchDepth_ == 0)
            QMetaObject::invokeMethod(
                this, [this] { deliver(); }, Qt::QueuedConnection);
    });
    freeAcceleratorKeys(*standardCommands(), freedKeys);
    // The tag marks go under the text, so it stays as readable as it was.
    matchedIndicator_ = indicatorDefine(RoundBoxIndicator);
    unmatchedIndicator_ = indicatorDefine(StraightBoxIndicator);
    for (int indicator : {matchedIndicator_, unmatchedIndicator_})
        SendScintilla(SCI_INDICSETUNDER, static_cast<unsigned long>(indicator), 1L);
    colourTagMarks();
}

ScintillaEdit::~ScintillaEdit() {
    disconnect(completionConnection_);
    disconnect(typedConnection_);
    if (listener_) listener_->editDestroyed(this);
    disconnect(modifiedConnection_);
    disconnect(caretConnection_);
}

void ScintillaEdit::showLineNumbers(bool on) {
    // A new control shows no line numbers: nothing to lay out again for "off".
    if (!on && marginWidth(0) == 0) return;
    setMarginType(0, QsciScintilla::NumberMargin);
    lineNumberDigits_ = 0;
    if (on)
        fitLineNumbers();
    else
        setMarginWidth(0, QString());
}

// Room for the last line's number, at least five digits, and a little space; laid out again only
// when the number of its digits changes.
void ScintillaEdit::fitLineNumbers() {
    const int digits = std::max(static_cast<int>(std::to_string(lineCount()).size()), 5) + 1;
    if (digits == lineNumberDigits_) return;
    lineNumberDigits_ = digits;
    setMarginWidth(0, QString(digits, QLatin1Char('0')));
}

void ScintillaEdit::setEditorFont(const QFont& font) {
    lexer()->setDefaultFont(font);
    lexer()->setFont(font, -1);   // every style of the lexer
    QsciScintilla::setFont(font);
}

void ScintillaEdit::setFont(const base::FontDescription& font) { setEditorFont(fontOf(font)); }

std::string_view ScintillaEdit::characters() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {bytes, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH))};
}

// Only a Windows-1252 text counts its offsets in characters; the index of each line's first
// character is kept for it and for a screen reader alone, since keeping it costs every edit.
// Scintilla counts the index's users.
void ScintillaEdit::setEncoding(bool utf8) {
    if (utf8 == utf8_) return;
    utf8_ = utf8;
    SendScintilla(utf8 ? SCI_RELEASELINECHARACTERINDEX : SCI_ALLOCATELINECHARACTERINDEX, UTF32_INDEX);
}

void ScintillaEdit::keepCharacterIndex(bool keep) {
    characterIndexKeepers_ += keep ? 1 : -1;
    SendScintilla(keep ? SCI_ALLOCATELINECHARACTERINDEX : SCI_RELEASELINECHARACTERINDEX, UTF32_INDEX);
}

// The line's first character from the index, then the characters within the line.
int ScintillaEdit::characterOf(long position) const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long first = SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), UTF32_INDEX);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(first + SendScintilla(SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), position));
}

long ScintillaEdit::positionOfCharacter(int character) const {
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(character), UTF32_INDEX);
    const long first = SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), UTF32_INDEX);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return SendScintilla(SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), static_cast<long>(character - first));
}

QString ScintillaEdit::shownText(long from, long to) const {
    const std::string_view shown = heldRange(std::min(from, to), std::max(from, to));
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

void ScintillaEdit::replaceCharacters(long from, long to, const QString& text) {
    Batch batch(*this);
    setSelection(offsetOf(std::min(from, to)), offsetOf(std::max(from, to)));
    replaceSelection(encodeDocument(text, utf8_));
}

std::string ScintillaEdit::toDocument(std::string_view held) const {
    return utf8_ ? std::string(held) : base::windows1252FromUtf8(held, base::Unmappable::QuestionMark);
}

std::string ScintillaEdit::toHeld(std::string_view bytes) const {
    return utf8_ ? std::string(bytes) : base::utf8FromWindows1252(bytes);
}

// A Windows-1252 document's offset counts characters: the line's first character from the
// character index, then the characters within the line.
long ScintillaEdit::position(int offset) const {
    if (utf8_) return offset;
    if (offset >= length()) return SendScintilla(SCI_GETLENGTH);
    return positionOfCharacter(offset);
}

int ScintillaEdit::offsetOf(long position) const { return utf8_ ? static_cast<int>(position) : characterOf(position); }

// Scintilla moves its gap only when it lies inside the range: a short range next to an edit
// leaves the rest of a large text where it is.
std::string_view ScintillaEdit::heldRange(long from, long to) const {
    if (to <= from) return {};
    const long pointer = SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Scintilla answers with the address as its result
    return {reinterpret_cast<const char*>(pointer), static_cast<std::size_t>(to - from)};
}

// A UTF-8 character is at most four bytes: the three before the offset tell where its one begins.
int ScintillaEdit::characterStartAt(int offset) const {
    const int from = std::max(offset - 3, 0);
    return from + base::characterStart(heldRange(from, std::min<long>(offset + 1, SendScintilla(SCI_GETLENGTH))),
                                       offset - from);
}

std::string ScintillaEdit::text() const { return toDocument(characters()); }

// A UTF-8 document is held as its own bytes: they go to the reader as they are.
void ScintillaEdit::readText(const std::function<void(std::string_view)>& reader) const {
    if (utf8_)
        reader(characters());
    else
        reader(text());
}

int ScintillaEdit::length() const { return offsetOf(SendScintilla(SCI_GETLENGTH)); }

// Only a Windows-1252 text can change its encoding by an edit of the control's own.
bool ScintillaEdit::isUtf8() const { return undecided_ && !utf8_ ? base::isValidUtf8(text()) : utf8_; }

std::string ScintillaEdit::textRange(int start, int end) const {
    const int n = length();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (end <= start) return {};
    return toDocument(heldRange(position(start), position(end)));
}

// Emptying the undo history also forgets open undo groups, so they are closed first and opened
// again after: the changes that follow inside them still undo as one. The encoding is decided
// on the new text before it goes in, and stays decided for it.
void ScintillaEdit::setText(std::string_view text) {
    Batch batch(*this);
    const int before = length();
    const bool changedBefore = changed_;
    setEncoding(base::isValidUtf8(text));
    undecided_ = false;
    // A UTF-8 text goes in as it is; only a Windows-1252 one is converted first.
    const std::string converted = utf8_ ? std::string() : toHeld(text);
    const std::string_view held = utf8_ ? text : std::string_view(converted);
    enforcing_ = false;
    for (int i = 0; i < undoDepth_; ++i) SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ADDTEXT, static_cast<uintptr_t>(held.size()), held.data());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);   // the new text is its save point
    savePointKept_ = true;
    for (int i = 0; i < undoDepth_; ++i) SendScintilla(SCI_BEGINUNDOACTION);
    enforcing_ = true;
    SendScintilla(SCI_GOTOPOS, 0UL);
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    changed_ = changedBefore;
    if (listener_) listener_->editReplaced({0, before, length()});
}

Selection ScintillaEdit::selection() const {
    return {offsetOf(SendScintilla(SCI_GETSELECTIONSTART)), offsetOf(SendScintilla(SCI_GETSELECTIONEND))};
}

int ScintillaEdit::caret() const { return offsetOf(SendScintilla(SCI_GETCURRENTPOS)); }

// In a UTF-8 document an offset inside a character moves back to the character's start, so no
// selection ever ends between the bytes of one.
void ScintillaEdit::setSelection(int start, int end) {
    const int n = length();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (utf8_) {
        start = characterStartAt(start);
        end = characterStartAt(end);
    }
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(position(start)), position(end));
}

// A large insertion must also find the memory for the text, its styles and its undo step, so that
// the control never runs out part way through it.
bool ScintillaEdit::fits(int inserted, int removed) const {
    constexpr int MEMORY_CHECKED = 1 << 20;
    if (length() - removed + inserted > limit_) return false;
    if (inserted < MEMORY_CHECKED) return true;
    const std::optional<std::int64_t> free = base::AvailableMemory();
    return !free || 3 * static_cast<std::int64_t>(inserted) + removed <= *free;
}

void ScintillaEdit::replaceHeld(long from, long to, std::string_view held) {
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(held.size()), held.data());
}

// The text the control holds is written again for the document's new encoding, replacing only
// the stretch that differs. The document's bytes stay as they are, so this is no change of it;
// the mark in the undo history gives the encoding back when the step is undone.
void ScintillaEdit::changeEncoding(std::string_view document, bool utf8) {
    const bool wasReencoding = reencoding_;
    reencoding_ = true;
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(utf8 ? BECOMES_UTF8 : BECOMES_WINDOWS_1252), 0L);
    setEncoding(utf8);
    undecided_ = false;
    const std::string held = toHeld(document);
    const std::string_view old = characters();
    // The stretch starts and ends between characters in both texts.
    const auto inside = [](std::string_view text, std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    auto prefix =
        static_cast<std::size_t>(std::mismatch(old.begin(), old.end(), held.begin(), held.end()).first - old.begin());
    while (prefix > 0 && (inside(old, prefix) || inside(held, prefix))) --prefix;
    auto suffix = static_cast<std::size_t>(
        std::mismatch(old.rbegin(), old.rend() - prefix, held.rbegin(), held.rend() - prefix).first - old.rbegin());
    while (suffix > 0 && (inside(old, old.size() - suffix) || inside(held, held.size() - suffix))) --suffix;
    replaceHeld(static_cast<long>(prefix), static_cast<long>(old.size() - suffix),
                std::string_view(held).substr(prefix, held.size() - prefix - suffix));
    reencoding_ = wasReencoding;
}

// The document's bytes from start to end become the text, in the encoding the new document has.
void ScintillaEdit::replaceDocumentRange(int start, int end, std::string_view text) {
    if (utf8_ && base::isValidUtf8(text)) {
        replaceHeld(start, end, text);
    } else {
        std::string document = this->text();
        document.replace(start, end - start, text);
        const bool utf8 = base::isValidUtf8(document);
        if (utf8 != utf8_) {
            changeEncoding(document, utf8);
            if (listener_) listener_->editReplaced({start, end - start, static_cast<int>(text.size())});
            noteChange();
        } else {
            replaceHeld(position(start), position(end), toHeld(text));
        }
    }
    undecided_ = false;   // decided on the new text above
}

bool ScintillaEdit::replaceSelection(std::string_view text) {
    Batch batch(*this);
    const Selection selected = selection();
    if (!fits(static_cast<int>(text.size()), selected.end - selected.start)) {
        refuse();
        return false;
    }
    if (selected.start == selected.end && text.empty()) return true;
    UndoGroup group(*this);
    const int caretAfter = selected.start + static_cast<int>(text.size());
    replaceDocumentRange(selected.start, selected.end, text);
    const long caret = position(caretAfter);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(caret), caret);
    return true;
}

// Neither the target replacement nor the anchor and caret calls scroll; the first visible line
// and the horizontal offset are put back because deleting the lines at the top moves the view.
bool ScintillaEdit::replaceRange(int start, int end, std::string_view text, Selection after) {
    Batch batch(*this);
    const int n = length();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (start > end) std::swap(start, end);
    if (!fits(static_cast<int>(text.size()), end - start)) {
        refuse();
        return false;
    }
    const auto firstLine = static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const auto xOffset = static_cast<unsigned long>(SendScintilla(SCI_GETXOFFSET));
    UndoGroup group(*this);
    if (start != end || !text.empty()) replaceDocumentRange(start, end, text);
    const int now = length();
    const auto place = [&](int offset) {
        offset = std::clamp(offset, 0, now);
        return static_cast<unsigned long>(position(utf8_ ? characterStartAt(offset) : offset));
    };
    SendScintilla(SCI_SETANCHOR, place(std::min(after.start, after.end)));
    SendScintilla(SCI_SETCURRENTPOS, place(std::max(after.start, after.end)));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, firstLine);
    SendScintilla(SCI_SETXOFFSET, xOffset);
    return true;
}

int ScintillaEdit::lineCount() const { return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)); }

int ScintillaEdit::lineIndex(int line) const {
    if (line < 0 || line >= lineCount()) return -1;
    return offsetOf(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

int ScintillaEdit::lineFromOffset(int offset) const {
    return static_cast<int>(
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position(std::clamp(offset, 0, length())))));
}

int ScintillaEdit::lineLength(int offset) const {
    const auto line = static_cast<unsigned long>(lineFromOffset(offset));
    return offsetOf(SendScintilla(SCI_GETLINEENDPOSITION, line)) - offsetOf(SendScintilla(SCI_POSITIONFROMLINE, line));
}

std::string ScintillaEdit::line(int line) const {
    if (line < 0 || line >= lineCount()) return {};
    const auto number = static_cast<unsigned long>(line);
    return toDocument(
        heldRange(SendScintilla(SCI_POSITIONFROMLINE, number), SendScintilla(SCI_GETLINEENDPOSITION, number)));
}

bool ScintillaEdit::canUndo() const { return SendScintilla(SCI_CANUNDO) != 0; }

void ScintillaEdit::undo() {
    Batch batch(*this);
    QsciScintilla::undo();
}

void ScintillaEdit::setSavePoint() {
    SendScintilla(SCI_SETSAVEPOINT);
    savePointKept_ = true;
}

bool ScintillaEdit::atSavePoint() const { return savePointKept_ && SendScintilla(SCI_GETMODIFY) == 0; }

bool ScintillaEdit::canRedo() const { return SendScintilla(SCI_CANREDO) != 0; }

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
    const long from = SendScintilla(SCI_GETSELECTIONSTART);
    const long to = SendScintilla(SCI_GETSELECTIONEND);
    if (from == to) return;
    QApplication::clipboard()->setMimeData(toMimeData(bytesOf(heldRange(from, to)), false));
}

void ScintillaEdit::paste() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) return;
    const std::string bytes = encodeDocument(mime->text(), utf8_);
    if (!bytes.empty()) replaceSelection(bytes);
}

void ScintillaEdit::clear() {
    const Selection selected = selection();
    if (selected.start != selected.end) replaceSelection("");
}

bool ScintillaEdit::clipboardHasText() const {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime && mime->hasText();
}

void ScintillaEdit::setKnownNames(std::string_view names) {
    static_cast<HtmlLexer*>(lexer())->setNames(names);
    const std::string words(names);
    // New keywords mark the styles stale from the start; only what is shown is styled again.
    SendScintilla(SCI_SETKEYWORDS, 0UL, words.c_str());
}

void ScintillaEdit::setTextMarks(std::vector<TextMark> marks) {
    std::vector<TextMarks::Mark> shown;
    shown.reserve(marks.size());
    for (const TextMark& m : marks)
        shown.push_back({m.severity, position(m.start), position(m.end), toQString(m.message)});
    textMarks_->set(shown);
}

// Blue for a pair, red for a tag without its partner, lighter in a dark palette; a translucent
// fill under the text with a firmer outline.
void ScintillaEdit::colourTagMarks() {
    const bool dark = isDarkPalette(palette());
    const std::array<std::pair<int, QColor>, 2> marks{{
        {matchedIndicator_, dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x5f, 0xd0)},
        {unmatchedIndicator_, dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xd0, 0x1e, 0x12)},
    }};
    for (const auto& [indicator, colour] : marks) {
        const auto number = static_cast<unsigned long>(indicator);
        SendScintilla(SCI_INDICSETFORE, number, colour);
        SendScintilla(SCI_INDICSETALPHA, number, 70L);
        SendScintilla(SCI_INDICSETOUTLINEALPHA, number, 220L);
    }
}

// Only the stretches marked before are cleared, found where the edits since have moved them, so
// a caret move repaints the tags it leaves and the tags it comes to, not the whole view.
void ScintillaEdit::markTags(std::span<const MarkedRange> ranges) {
    const long end = SendScintilla(SCI_GETLENGTH);
    for (int indicator : {matchedIndicator_, unmatchedIndicator_}) {
        const auto number = static_cast<unsigned long>(indicator);
        SendScintilla(SCI_SETINDICATORCURRENT, number);
        for (long from = 0; from < end;) {
            const long to = SendScintilla(SCI_INDICATOREND, number, from);
            if (SendScintilla(SCI_INDICATORVALUEAT, number, from) != 0)
                SendScintilla(SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
            if (to <= from) break;
            from = to;
        }
    }
    for (const MarkedRange& range : ranges) {
        SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(tagIndicator(range.mark)));
        const long from = position(std::clamp(range.start, 0, length()));
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from),
                      position(std::clamp(range.end, 0, length())) - from);
    }
}

// The selection's first line goes to the middle of the larger stretch of the view above or below
// the area, or of the other one where the view cannot scroll that far.
void ScintillaEdit::keepSelectionClearOf(const base::ScreenRect& area) {
    const QRect covered(area.x, area.y, area.width, area.height);
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    const auto line =
        static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)));
    const auto lineHeight = static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, line));
    if (lineHeight <= 0) return;
    const auto pointAt = [this](long position) {
        return viewport()->mapToGlobal(QPoint(static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, position)),
                                              static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, position))));
    };
    const auto underArea = [&] {
        const QPoint from = pointAt(start), to = pointAt(end);
        return QRect(from, QPoint(std::max(from.x(), to.x()), from.y() + lineHeight - 1)).intersects(covered);
    };
    if (!underArea()) return;
    const QRect view(viewport()->mapToGlobal(QPoint(0, 0)), viewport()->size());
    const int rows = view.height() / lineHeight;
    const int rowsAbove = std::clamp((covered.top() - view.top()) / lineHeight, 0, rows);
    const int rowsBelow = std::clamp((view.bottom() - covered.bottom()) / lineHeight, 0, rows);
    const int above = rowsAbove / 2, below = rows - rowsBelow + rowsBelow / 2;
    const long shownLine = SendScintilla(SCI_VISIBLEFROMDOCLINE, line);
    for (const auto& [room, row] :
         {rowsAbove >= rowsBelow ? std::pair{rowsAbove, above} : std::pair{rowsBelow, below},
          rowsAbove >= rowsBelow ? std::pair{rowsBelow, below} : std::pair{rowsAbove, above}}) {
        if (room <= 0) continue;
        SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, shownLine - row)));
        if (!underArea()) return;
    }
}

// The items go to Scintilla one a line; it picks the first that the letters typed begin, in any
// case where the list allows it, keeps the order given, and closes once none matches.
void ScintillaEdit::showCompletion(const CompletionList& list) {
    std::string items;
    for (const std::string& item : list.items) {
        if (!items.empty()) items += '\n';
        items += item;
    }
    SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
    SendScintilla(SCI_AUTOCSETIGNORECASE, static_cast<unsigned long>(list.ignoreCase));
    SendScintilla(SCI_AUTOCSETORDER, static_cast<unsigned long>(SC_ORDER_CUSTOM));
    SendScintilla(SCI_AUTOCSETAUTOHIDE, 1UL);
    SendScintilla(SCI_AUTOCSETDROPRESTOFWORD, 0UL);
    SendScintilla(SCI_AUTOCSETCHOOSESINGLE, 0UL);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long typed = std::max(0L, caret - position(std::clamp(list.wordStart, 0, length())));
    SendScintilla(SCI_AUTOCSHOW, static_cast<unsigned long>(typed), items.c_str());
}

void ScintillaEdit::setWordWrap(bool on) {
    setWrapMode(on ? WrapWord : WrapNone);
    SendScintilla(SCI_SETHSCROLLBAR, static_cast<unsigned long>(!on));
}

// The insert check comes before every insertion; a refused one goes in as nothing. Changes that
// undo or redo take the encoding from the history's marks, not from a new decision. A change is
// noted before it is made, and announced once it is done.
void ScintillaEdit::modified(int type, long at, const char* text, int bytes, int token) {
    tellInsertion();
    if ((type & SC_MOD_CONTAINER) != 0) {
        const bool undone = (type & SC_PERFORMED_UNDO) != 0;
        setEncoding((token == BECOMES_UTF8) != undone);
        undecided_ = false;
        if ((type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0) encodingCrossed_ = true;
        return;
    }
    if ((type & SC_MOD_INSERTCHECK) != 0) {
        const int inserted = utf8_ || !text ? bytes : characterCount(text, bytes);
        if (enforcing_ && !reencoding_ && length() + inserted > limit_) {
            SendScintilla(SCI_CHANGEINSERTION, 0UL, "");
            refuse();
        }
        return;
    }
    if ((type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) == 0 || bytes <= 0) return;
    const bool undoing = (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0;
    // An insertion's text is not given before it is made: it is read once it is in.
    if ((type & SC_MOD_BEFOREINSERT) != 0) {
        insertion_ = Insertion{offsetOf(at), at, bytes, undoing, enforcing_ && !reencoding_, !reencoding_};
    } else {
        const std::string_view removed = heldRange(at, at + bytes);
        tellScreenReader(false, at, removed);
        if (!reencoding_ && enforcing_) tellListener(false, undoing, offsetOf(at), removed);
        if (!reencoding_ && !undoing && !utf8_ && mayMakeUtf8(at, removed, at + bytes)) undecided_ = true;
    }
    if (reencoding_) return;
    if ((type & SC_MOD_BEFOREDELETE) != 0 && !fitPending_) {
        fitPending_ = true;
        QMetaObject::invokeMethod(
            this, [this] { fitScrollWidth(); }, Qt::QueuedConnection);
    }
    noteChange();
}

// A Windows-1252 text is invalid UTF-8 for sequences of non-ASCII bytes. An edit of ASCII bytes
// between ASCII bytes leaves every such sequence whole: the text stays Windows-1252, and typing
// needs no look at the whole of it. `after` is where the byte after the edited stretch stands.
bool ScintillaEdit::mayMakeUtf8(long at, std::string_view changed, long after) const {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!std::all_of(changed.begin(), changed.end(), ascii)) return true;
    const bool asciiBefore = at == 0 || ascii(heldRange(at - 1, at)[0]);
    const bool asciiAfter = after >= SendScintilla(SCI_GETLENGTH) || ascii(heldRange(after, after + 1)[0]);
    return !asciiBefore || !asciiAfter;
}

// The event goes out once the change is made, with the offset it has before: each event then
// follows the ones before it.
void ScintillaEdit::tellScreenReader(bool inserted, long at, std::string_view changedText) {
    if (characterIndexKeepers_ == 0 || !QAccessible::isActive()) return;
    const int offset = characterOf(at);
    const QString changed = QString::fromUtf8(changedText.data(), static_cast<qsizetype>(changedText.size()));
    QMetaObject::invokeMethod(
        this,
        [this, offset, inserted, changed] {
            if (inserted) {
                QAccessibleTextInsertEvent event(this, offset, changed);
                QAccessible::updateAccessibility(&event);
            } else {
                QAccessibleTextRemoveEvent event(this, offset, changed);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

// A change outside any batch (QScintilla's own menu, a drag out of the window) is announced as
// soon as Scintilla has finished it, and its encoding decided then.
void ScintillaEdit::noteChange() {
    changed_ = true;
    if (batchDepth_ > 0) return;
    QMetaObject::invokeMethod(
        this, [this] { deliver(); }, Qt::QueuedConnection);
}

void ScintillaEdit::refuse() {
    outOfSpace_ = true;
    if (batchDepth_ == 0)
        QMetaObject::invokeMethod(
            this, [this] { deliver(); }, Qt::QueuedConnection);
}

// Told before Scintilla makes the change, so the place is the same before and after it and a
// deletion's characters are still there to count. An insertion into a Windows-1252 text is
// counted in characters once it is in, before anything else changes. The steps of an undo or redo
// are held until it is done: when it went past a change of encoding, the held text of its steps
// was in the other encoding, and the document is told of one change of all of it instead.
// The listener hears of a change in the document's offsets and characters.
void ScintillaEdit::tellListener(bool inserted, bool undoing, int offset, std::string_view held) {
    if (!listener_) return;
    if (undoing && !undoing_) {
        undoing_ = true;
        lengthBeforeUndo_ = length() - (inserted ? characterCount(held.data(), static_cast<int>(held.size())) : 0);
    }
    const int characters =
        utf8_ ? static_cast<int>(held.size()) : characterCount(held.data(), static_cast<int>(held.size()));
    tell(inserted ? TextChange{offset, 0, characters} : TextChange{offset, characters, 0}, undoing);
}

// The insertion just made, now that its text is in: the listener, the screen reader and the
// encoding hear of it.
void ScintillaEdit::tellInsertion() {
    if (!insertion_) return;
    const Insertion in = *insertion_;
    insertion_.reset();
    const std::string_view held = heldRange(in.at, in.at + in.bytes);
    tellScreenReader(true, in.at, held);
    if (in.told) tellListener(true, in.undoing, in.offset, held);
    if (in.counted && !in.undoing && !utf8_ && mayMakeUtf8(in.at, held, in.at + in.bytes)) undecided_ = true;
}

void ScintillaEdit::tell(const TextChange& change, bool undoing) {
    if (undoing)
        undone_.push_back(change);
    else if (listener_)
        listener_->editReplaced(change);
}

void ScintillaEdit::deliver() {
    tellInsertion();
    if (lineNumberDigits_ != 0) fitLineNumbers();
    if (!undone_.empty() && listener_) {
        if (encodingCrossed_)
            listener_->editReplaced({0, lengthBeforeUndo_, length()});
        else
            for (const TextChange& change : undone_) listener_->editReplaced(change);
    }
    undone_.clear();
    undoing_ = encodingCrossed_ = false;
    if (changed_) {
        changed_ = false;
        decideEncoding();
        if (listener_) listener_->editChanged();
    }
    if (outOfSpace_) {
        outOfSpace_ = false;
        if (listener_) listener_->editOutOfSpace();
    }
    for (const char32_t typed : std::exchange(typed_, {}))
        if (listener_) listener_->editTyped(typed);
}

// The scroll width only grows as lines are drawn. After a deletion it starts again from what the
// view shows now, so it shrinks to the longest line drawn from then on, as after a load; the view
// keeps its horizontal place.
void ScintillaEdit::fitScrollWidth() {
    fitPending_ = false;
    if (wrapMode() != WrapNone) return;
    long textStart = SendScintilla(SCI_GETMARGINLEFT) + SendScintilla(SCI_GETMARGINRIGHT);
    const long margins = SendScintilla(SCI_GETMARGINS);
    for (long margin = 0; margin < margins; ++margin)
        textStart += SendScintilla(SCI_GETMARGINWIDTHN, static_cast<unsigned long>(margin));
    const long shown = SendScintilla(SCI_GETXOFFSET) + viewport()->width() - textStart;
    SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(std::max(1L, shown)));
}

// An edit of the control's own that leaves a Windows-1252 text valid UTF-8 makes it UTF-8: the
// control then holds the document's bytes themselves.
void ScintillaEdit::decideEncoding() {
    if (!undecided_) return;
    undecided_ = false;
    const std::string document = text();
    if (utf8_ || !base::isValidUtf8(document)) return;
    const int anchor = offsetOf(SendScintilla(SCI_GETANCHOR));
    const int caretAt = caret();
    SendScintilla(SCI_BEGINUNDOACTION);
    changeEncoding(document, true);
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(base::characterStart(document, anchor)),
                  static_cast<long>(base::characterStart(document, caretAt)));
}

// Refuses the insertion of a key when it does not fit in place of the selection.
bool ScintillaEdit::admits(int inserted) {
    const Selection selected = selection();
    if (fits(inserted, selected.end - selected.start)) return true;
    refuse();
    return false;
}

// A character that Windows-1252 lacks goes into such a document as its character reference,
// through the contract.
void ScintillaEdit::keyPressEvent(QKeyEvent* event) {
    Batch batch(*this);
    const int pressed = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();   // the keypad's Enter
    const int key = pressed | (event->modifiers() & ~Qt::KeypadModifier).toInt();
    if (const QsciCommand* command = standardCommands()->boundTo(key)) {
        const bool listShown = SendScintilla(SCI_AUTOCACTIVE) != 0;
        if (listShown && (command->command() == QsciCommand::Tab || command->command() == QsciCommand::Newline)) {
            QsciScintilla::keyPressEvent(event);   // takes the list's item
            return;
        }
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
        if (!utf8_ && !holdsWindows1252(typed)) {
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
    const bool held = utf8_ || holdsWindows1252(committed);
    if (committed.isEmpty() || (held && admits(static_cast<int>(encodeDocument(committed, utf8_).size())))) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    if (!held) replaceSelection(encodeDocument(committed, utf8_));
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QsciScintilla::inputMethodEvent(&composing);
}

// A new palette (the desktop switched to a dark theme, say) recolours the page at once.
void ScintillaEdit::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    colourEditControl(*this, palette());
    colourTagMarks();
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
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() || !mime->hasText()) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const int position =
        offsetOf(SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), static_cast<long>(at.y())));
    const bool move = event->source() == this && event->dropAction() == Qt::MoveAction;
    event->acceptProposedAction();
    QDragLeaveEvent leave;
    QsciScintilla::dragLeaveEvent(&leave);
    const Selection selected = selection();
    dropText(position, move ? textRange(selected.start, selected.end) : encodeDocument(mime->text(), utf8_), move);
}

// A drop inserts at its point and selects what it inserted; a move within the text takes the
// selection away first, as one undo step.
void ScintillaEdit::dropText(int position, const std::string& bytes, bool move) {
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

// The control's own text is UTF-8 in either encoding of the document.
QMimeData* ScintillaEdit::toMimeData(const QByteArray& text, bool rectangular) const {
    QMimeData* mime = QsciScintilla::toMimeData(text, rectangular);
    mime->setText(QString::fromUtf8(text));
    return mime;
}

QByteArray ScintillaEdit::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QsciScintilla::fromMimeData(source, rectangular);
    return bytesOf(toHeld(encodeDocument(source->text(), utf8_)));
}

}   // namespace platform::qt
