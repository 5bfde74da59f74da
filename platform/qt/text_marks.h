// The page check's marks in the edit control: a severity icon in the symbol margin, a squiggle
// under the place, and the line's messages below it while the caret is on that line. The marks
// ride on the control's own markers and indicators, so they move with edits.
#pragma once

#include <Qsci/qscistyle.h>

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

#include "platform/edit_control.h"

class QsciScintilla;

namespace platform::qt {

class TextMarks final : public QObject {
    Q_OBJECT
public:
    struct Mark {
        Severity severity;
        long start, end;   // positions in the control
        QString message;
    };
    explicit TextMarks(QsciScintilla& edit);

    void set(const std::vector<Mark>& marks);
    // The line whose messages are shown, -1 for none: for tests.
    int annotatedLine() const { return annotated_; }

private:
    void caretMoved(int line);
    void clear();
    void defineStyles();

    QsciScintilla& edit_;
    int markers_[3] = {-1, -1, -1};
    int squiggles_[3] = {-1, -1, -1};
    int lineGroups_ = -1;               // a hidden indicator over each marked line; its value names the group
    std::vector<QStringList> groups_;   // the messages of each marked line, by value - 1
    int annotated_ = -1;
    std::optional<QsciStyle> annotationStyle_;   // one style number for every message shown
};

}   // namespace platform::qt
