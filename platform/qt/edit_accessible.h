// The edit control as screen readers see it: its text, caret and selection in characters of the
// text as shown, each offset found from the control's line character index, so that no answer
// and no change counts characters from the start of a large page.
#pragma once

#include <QAccessibleWidget>

namespace platform::qt {

class ScintillaEdit;

// Made by Qt's accessibility on demand; the control's line character index is kept from the first
// question on, for as long as the object lives. Edits go through the control's contract, so the
// limit holds and the document is marked changed as for typing.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(ScintillaEdit* edit);
    ~EditAccessible() override;

    // Installs the factory that makes one for every ScintillaEdit; once per run.
    static void install();

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;   // the widget's name and description, beside the text's range
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    ScintillaEdit* edit() const;
    long positionOf(int offset) const;
    // The stretch of the kind around a position, as positions; false when there is none.
    bool span(long position, QAccessible::TextBoundaryType kind, long& from, long& to) const;
    QString spanText(long from, long to, int* startOffset, int* endOffset) const;

    mutable bool keepsIndex_ = false;
};

}   // namespace platform::qt
