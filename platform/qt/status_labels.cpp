// Each label changes only when its text does, so typing costs no relayout of the bar.
#include "platform/qt/status_labels.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

// A path longer than its room loses its outer elements first, so the innermost stay in view; it
// never widens the window.
class PathLabel final : public QLabel {
public:
    explicit PathLabel(QWidget* parent) : QLabel(parent) {}
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideLeft, room.width()));
    }
};

}   // namespace

StatusLabels::StatusLabels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    path_ = new PathLabel(this);
    path_->setObjectName(QStringLiteral("statusElementPath"));
    path_->setContentsMargins(6, 0, 6, 0);
    addWidget(path_, 1);
    // Each label as wide as its longest usual text: none moves while the caret does, and a new text
    // relays nothing out. The rare longer one (a recovery copy that could not be written) widens it.
    const std::array<std::pair<const char*, const char*>, 4> labels{{{"statusPosition", "Line 00000, Column 00000"},
                                                                     {"statusEncoding", "Windows-1252"},
                                                                     {"statusLineEnds", "CR LF"},
                                                                     {"statusModified", "Modified"}}};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QLatin1String(labels[i].first));
        labels_[i]->setTextFormat(Qt::PlainText);
        labels_[i]->setContentsMargins(6, 0, 6, 0);
        widths_[i] = fontMetrics().horizontalAdvance(QLatin1String(labels[i].second)) + 12;
        labels_[i]->setFixedWidth(widths_[i]);
        addPermanentWidget(labels_[i]);
    }
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            for (QLabel* label : labels_) label->show();
    });
}

void StatusLabels::showNote(const QString& note, int milliseconds) {
    for (QLabel* label : labels_) label->hide();
    showMessage(note, milliseconds);
}

void StatusLabels::setLine(const StatusLine& line) {
    const QString path = toQString(line.elementPath);
    if (path_->text() != path) {
        path_->setText(path);
        path_->setAccessibleName(path);
    }
    const std::array<const std::string*, 4> texts{&line.position, &line.encoding, &line.lineEnds, &line.modified};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const QString text = toQString(*texts[i]);
        if (labels_[i]->text() == text) continue;
        labels_[i]->setText(text);
        labels_[i]->setAccessibleName(text);
        labels_[i]->setFixedWidth(std::max(widths_[i], fontMetrics().horizontalAdvance(text) + 12));
    }
}

}   // namespace platform::qt
