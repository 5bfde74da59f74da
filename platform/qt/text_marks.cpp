// The page check's marks on QScintilla.
#include "platform/qt/text_marks.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qscistyle.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <map>

#include "platform/qt/severity_icons.h"

namespace platform::qt {
namespace {

// Draws a list of marks into a QScintilla control and shows the messages of the line the caret is
// on. A new list first wipes the old marks, then refreshes the styles, then places margin icons,
// squiggles and a hidden indicator whose value on each marked line leads to its entry in groups_.
// A caret move reads that value back from the text, so the lookup follows the line when edits
// shift it. Marker and indicator numbers are taken once and reused by later lists.
constexpr int SYMBOL_MARGIN = 1;

// The enum's value indexes markers_ and squiggles_, so the severities must stay within 0 to 2.
int index(Severity severity) { return static_cast<int>(severity); }

// Squiggle colours that read on the control's paper: the classic hues on a light paper,
// lighter ones on a dark paper.
QColor squiggleColour(Severity severity, const QColor& paper) {
    // Lightness runs from 0 for black to 1 for white: a paper of #202020 has about 0.13 and takes
    // the lighter hues.
    const bool dark = paper.lightnessF() < 0.5;
    switch (severity) {
    case Severity::Error: return dark ? QColor(0xFF, 0x6B, 0x6B) : QColor(0xC0, 0x00, 0x00);
    case Severity::Warning: return dark ? QColor(0xFF, 0xC1, 0x4D) : QColor(0xB0, 0x60, 0x00);
    case Severity::Note: return dark ? QColor(0x7A, 0xB8, 0xFF) : QColor(0x00, 0x50, 0xC0);
    }
    return paper;
}

}   // namespace

// The control becomes the QObject parent and deletes this object with its other children.
TextMarks::TextMarks(QsciScintilla& edit) : QObject(&edit), edit_(edit) {
    connect(&edit_, &QsciScintilla::cursorPositionChanged, this, [this](int line, int) { caretMoved(line); });
}

// Runs for each non-empty list, so a changed font, paper or palette is picked up then.
void TextMarks::defineStyles() {
    const int size = QFontMetrics(edit_.font()).height();
    for (Severity s : {Severity::Error, Severity::Warning, Severity::Note}) {
        const QPixmap icon = severityIcon(s).pixmap(size, size);
        // Without a number markerDefine takes a free one; with the kept number it replaces the
        // picture in place, so repeated lists use up no more of the control's few markers.
        if (markers_[index(s)] < 0)
            markers_[index(s)] = edit_.markerDefine(icon);
        else
            edit_.markerDefine(icon, markers_[index(s)]);
        if (squiggles_[index(s)] < 0) squiggles_[index(s)] = edit_.indicatorDefine(QsciScintilla::SquiggleIndicator);
        edit_.setIndicatorForegroundColor(squiggleColour(s, edit_.paper()), squiggles_[index(s)]);
    }
    if (lineGroups_ < 0) lineGroups_ = edit_.indicatorDefine(QsciScintilla::HiddenIndicator);
    if (!annotationStyle_) annotationStyle_.emplace();
    annotationStyle_->setFont(edit_.font());
    annotationStyle_->setColor(QApplication::palette().color(QPalette::ToolTipText));
    annotationStyle_->setPaper(QApplication::palette().color(QPalette::ToolTipBase));
    // One bit for each marker the margin may draw: numbers 0, 1 and 2 give 1 + 2 + 4 = 7.
    int mask = 0;
    for (int m : markers_) mask |= 1 << m;
    edit_.setMarginType(SYMBOL_MARGIN, QsciScintilla::SymbolMargin);
    edit_.setMarginMarkerMask(SYMBOL_MARGIN, mask);
    edit_.setMarginWidth(SYMBOL_MARGIN, size + 4);
}

void TextMarks::clear() {
    if (annotated_ >= 0) edit_.clearAnnotations(annotated_);
    annotated_ = -1;
    groups_.clear();
    // defineStyles sets lineGroups_ after the markers and squiggles, so once it is set all their
    // numbers exist; before that there is nothing to wipe.
    if (lineGroups_ < 0) return;
    const long length = edit_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (int indicator : {squiggles_[0], squiggles_[1], squiggles_[2], lineGroups_}) {
        // The clear acts on the current indicator, so each one is selected first.
        edit_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        edit_.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, length);
    }
    for (int m : markers_) edit_.markerDeleteAll(m);
    edit_.setMarginWidth(SYMBOL_MARGIN, 0);
}

void TextMarks::set(const std::vector<Mark>& marks) {
    clear();
    if (marks.empty()) return;
    defineStyles();
    std::map<int, QStringList> byLine;
    for (const Mark& mark : marks) {
        const int line = static_cast<int>(edit_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, mark.start));
        // The first mark in the list for a line decides its icon; later ones on that line add only
        // their message and squiggle.
        if (byLine[line].isEmpty()) edit_.markerAdd(line, markers_[index(mark.severity)]);
        byLine[line].append(mark.message);
        if (mark.end > mark.start) {
            edit_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, squiggles_[index(mark.severity)]);
            edit_.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, mark.start, mark.end - mark.start);
        }
    }
    edit_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, lineGroups_);
    for (auto& [line, messages] : byLine) {
        // Stored before its number is used: the first group gets value 1, as 0 means no indicator
        // at a position.
        groups_.push_back(std::move(messages));
        const long start = edit_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long end = edit_.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        edit_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORVALUE, static_cast<long>(groups_.size()));
        // An empty line has start equal to end; the minimum of 1 lets the indicator cover its line
        // break.
        edit_.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, std::max(end - start, 1L));
    }
    edit_.setAnnotationDisplay(QsciScintilla::AnnotationBoxed);
    int line = 0, column = 0;
    edit_.getCursorPosition(&line, &column);
    // The caret may already stand on a marked line, and no move would announce that.
    caretMoved(line);
}

// Shows the messages of the caret's line below it, and only those.
void TextMarks::caretMoved(int line) {
    if (groups_.empty()) return;
    const long start = edit_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long end = edit_.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    long group = edit_.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, lineGroups_, start);
    if (group == 0) {   // text typed at the line's start lies before its group
        // The end of the unmarked run is where the next group begins. With a line from 100 to 130
        // and five characters typed at its start, that is 105, inside the line; 140 would belong
        // to a later line and is ignored.
        const long next = edit_.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, lineGroups_, start);
        if (next > start && next < end)
            group = edit_.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, lineGroups_, next);
    }
    const bool marked = group > 0 && group <= static_cast<long>(groups_.size());
    // Moving along the same line leaves its message as it is.
    if (annotated_ == line && marked) return;
    if (annotated_ >= 0) edit_.clearAnnotations(annotated_);
    annotated_ = -1;
    if (!marked) return;
    edit_.annotate(line, groups_[static_cast<std::size_t>(group - 1)].join('\n'), *annotationStyle_);
    annotated_ = line;
}

}   // namespace platform::qt
