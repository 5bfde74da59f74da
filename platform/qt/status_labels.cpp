// Each label changes only when its text does, so typing costs no relayout of the bar.
#include "platform/qt/status_labels.h"

#include <QLabel>

#include "platform/qt/qt_text.h"

namespace platform::qt {

StatusLabels::StatusLabels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    const char* names[] = {"statusPosition", "statusEncoding", "statusLineEnds", "statusModified"};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QLatin1String(names[i]));
        addPermanentWidget(labels_[i]);
    }
    // Wide enough for the longest texts, so the labels do not jump while the caret moves.
    labels_[0]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Line 00000, Column 00000")));
    labels_[1]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Windows-1252")));
}

void StatusLabels::setLine(const StatusLine& line) {
    const std::array<const std::string*, 4> texts{&line.position, &line.encoding, &line.lineEnds, &line.modified};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const QString text = toQString(*texts[i]);
        if (labels_[i]->text() == text) continue;
        labels_[i]->setText(text);
        labels_[i]->setAccessibleName(text);
    }
}

}   // namespace platform::qt
