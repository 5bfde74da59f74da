// The edit control's accessible object, answered from the line character index.
#include "platform/qt/edit_accessible.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/qt/scintilla_edit.h"

namespace platform::qt {
namespace {

using Base = QsciScintillaBase;

// Answers accessibility queries about the edit control by translating between the character
// offsets that Qt's interface uses and the byte positions that Scintilla uses. Incoming offsets go
// through positionOf, and positions go back out through characterOf. Queries reach the control
// through edit(), whose first call switches on the index, and the destructor gives it back. The
// text queries before, at and after an offset share span to find a stretch and spanText to report
// it, while every text change ends in replaceText.
QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
    // Qt asks with each class name up the object's chain, so null lets the search go on, and a
    // subclass still matches once its base name comes up.
    if (className != QLatin1String(ScintillaEdit::staticMetaObject.className())) return nullptr;
    auto* edit = qobject_cast<ScintillaEdit*>(object);
    return edit ? new EditAccessible(edit) : nullptr;
}

}   // namespace

EditAccessible::EditAccessible(ScintillaEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

EditAccessible::~EditAccessible() {
    auto* e = qobject_cast<ScintillaEdit*>(object());   // none once the control is being destroyed
    // Only an index this object asked for is given back. Calling edit() here instead could switch
    // the index on during destruction.
    if (e && keepsIndex_) e->keepCharacterIndex(false);
}

// Qt asks the factories from the most derived class up, so this one answers before the
// control's base class is reached.
void EditAccessible::install() {
    // The initialiser of a local static runs once, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    (void)installed;
}

// Qt makes the object whenever a window is shown, screen reader or not: the index is kept only
// from the first question on.
ScintillaEdit* EditAccessible::edit() const {
    auto* e = qobject_cast<ScintillaEdit*>(object());
    // The flag is mutable because const queries arrive here too. It lets one request through,
    // which the single release in the destructor balances.
    if (e && !keepsIndex_) {
        e->keepCharacterIndex(true);
        keepsIndex_ = true;
    }
    return e;
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    s.multiLine = true;
    s.editable = true;
    return s;
}

// Qt reaches the text interfaces through this void pointer. Each cast must stay, since the two
// bases lie at different addresses within the object.
void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Clamps first: in a text of 10 characters, -3 becomes 0 and 15 becomes 10, the end.
long EditAccessible::positionOf(int offset) const {
    return edit()->positionOfCharacter(std::clamp(offset, 0, characterCount()));
}

// Only selection 0 is reported. Scintilla's start is the lower end, so a selection dragged
// backwards still comes out in order.
void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0) return;
    *startOffset = edit()->characterOf(edit()->SendScintilla(Base::SCI_GETSELECTIONSTART));
    *endOffset = edit()->characterOf(edit()->SendScintilla(Base::SCI_GETSELECTIONEND));
}

int EditAccessible::selectionCount() const {
    // The comparison is the count: 1 when the ends differ, 0 for a bare caret.
    return edit()->SendScintilla(Base::SCI_GETSELECTIONSTART) != edit()->SendScintilla(Base::SCI_GETSELECTIONEND);
}

// Replaces the present selection, as only number 0 is supported.
void EditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditAccessible::removeSelection(int selectionIndex) {
    // Collapses the selection onto the caret, which stays where it is.
    if (selectionIndex == 0) setCursorPosition(cursorPosition());
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    // The anchor comes first and the caret second, so the caret lands at endOffset.
    edit()->SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(positionOf(startOffset)), positionOf(endOffset));
}

int EditAccessible::cursorPosition() const {
    return edit()->characterOf(edit()->SendScintilla(Base::SCI_GETCURRENTPOS));
}

void EditAccessible::setCursorPosition(int position) {
    const long at = positionOf(position);
    edit()->SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(at), at);
}

QString EditAccessible::text(int startOffset, int endOffset) const {
    // Must come before positionOf, which would clamp -1 to the start of the text.
    if (endOffset == -1) endOffset = characterCount();
    return edit()->shownText(positionOf(startOffset), positionOf(endOffset));
}

int EditAccessible::characterCount() const { return edit()->characterOf(edit()->SendScintilla(Base::SCI_GETLENGTH)); }

// May overwrite from and to even when it returns false, so they count only after true.
bool EditAccessible::span(long position, QAccessible::TextBoundaryType kind, long& from, long& to) const {
    ScintillaEdit* e = edit();
    const auto at = static_cast<unsigned long>(position);
    switch (kind) {
    case QAccessible::CharBoundary:
        from = position;
        to = e->SendScintilla(Base::SCI_POSITIONAFTER, at);
        // At the end of the text the position after is the same one, hence false.
        return to > from;
    case QAccessible::WordBoundary:
        // The 1 restricts the search to word characters: among spaces both ends stay put and the
        // result is false, while just behind a word that word is found.
        from = e->SendScintilla(Base::SCI_WORDSTARTPOSITION, at, 1L);
        to = e->SendScintilla(Base::SCI_WORDENDPOSITION, at, 1L);
        return to > from;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        const auto line = static_cast<unsigned long>(e->SendScintilla(Base::SCI_LINEFROMPOSITION, at));
        from = e->SendScintilla(Base::SCI_POSITIONFROMLINE, line);
        // Ending at the next line's start takes the line-end characters into the stretch.
        to = e->SendScintilla(Base::SCI_POSITIONFROMLINE, line + 1);
        // Scintilla answers -1 for a line that does not exist; the stretch then ends with the
        // text.
        if (to < from) to = e->SendScintilla(Base::SCI_GETLENGTH);
        // An empty document still has one empty line, 0 to 0. The empty line after a final line
        // end, such as position 3 of a three-byte text, gives false.
        return to > from || from == 0;
    }
    case QAccessible::NoBoundary:
        from = 0;
        to = e->SendScintilla(Base::SCI_GETLENGTH);
        return true;
    // Sentences are not worked out; the text queries then return an empty string with both offsets
    // at -1.
    case QAccessible::SentenceBoundary: return false;
    }
    return false;
}

QString EditAccessible::spanText(long from, long to, int* startOffset, int* endOffset) const {
    *startOffset = edit()->characterOf(from);
    *endOffset = edit()->characterOf(to);
    return edit()->shownText(from, to);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    // An offset of -1 stands for the end of the text and is replaced before clamping would make it
    // 0.
    if (!span(positionOf(offset == -1 ? characterCount() : offset), boundaryType, from, to)) return {};
    return spanText(from, to, startOffset, endOffset);
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    if (!span(positionOf(offset == -1 ? characterCount() : offset), boundaryType, from, to) || from == 0) return {};
    // One character back from the start lies outside this stretch. With lines "ab" and "cd" parted
    // by one line feed, offset 4 gives from 3, then before 2, and so the line from 0 to 3.
    const long before = edit()->SendScintilla(Base::SCI_POSITIONBEFORE, static_cast<unsigned long>(from));
    if (!span(before, boundaryType, from, to)) return {};
    return spanText(from, to, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    if (!span(positionOf(offset == -1 ? characterCount() : offset), boundaryType, from, to)) return {};
    // The end is exclusive, so it is where the next stretch is looked for: in the same text,
    // offset 0 gives to 3, then the line from 3 to 5.
    if (to >= edit()->SendScintilla(Base::SCI_GETLENGTH) || !span(to, boundaryType, from, to)) return {};
    return spanText(from, to, startOffset, endOffset);
}

QRect EditAccessible::characterRect(int offset) const {
    ScintillaEdit* e = edit();
    const long at = positionOf(offset);
    const auto position = static_cast<unsigned long>(at);
    // Both point messages take the position as their second argument; the first is unused.
    const int x = static_cast<int>(e->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, at));
    const int y = static_cast<int>(e->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, at));
    const QFontMetrics metrics(e->font());
    const int width = metrics.horizontalAdvance(e->shownText(at, e->SendScintilla(Base::SCI_POSITIONAFTER, position)));
    const int height = static_cast<int>(e->SendScintilla(Base::SCI_TEXTHEIGHT, 0UL));
    // Scintilla's point is relative to the viewport, the interface wants screen coordinates. At
    // the end of the text there is no character to measure, so the width is held at 1.
    return {e->viewport()->mapToGlobal(QPoint(x, y)), QSize(std::max(width, 1), height)};
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    ScintillaEdit* e = edit();
    const QPoint local = e->viewport()->mapFromGlobal(point);
    // This variant answers -1 when no character is close to the point, which is passed on as no
    // offset.
    const long position = e->SendScintilla(Base::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(local.x()),
                                           static_cast<long>(local.y()));
    return position < 0 ? -1 : e->characterOf(position);
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The second argument has priority, so the start stays in view when the range does not fit.
    edit()->SendScintilla(Base::SCI_SCROLLRANGE, static_cast<unsigned long>(positionOf(endIndex)),
                          positionOf(startIndex));
}

// The colouring is no attribute of the text: the text has none.
QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void EditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Both offsets are translated before the text changes, and clamping confines the range to
    // existing text.
    edit()->replaceCharacters(positionOf(startOffset), positionOf(endOffset), text);
}

}   // namespace platform::qt
