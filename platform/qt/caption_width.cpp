// The title bar's buttons take about 50 pixels a side with a common theme, more with a large font.
#include "platform/qt/caption_width.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace platform::qt {

namespace {

constexpr int BUTTONS_WIDTH = 50;   // one side's buttons, in pixels
constexpr int BUTTONS_IN_TEXT_HEIGHTS = 3;

}   // namespace

int captionWidth(const QString& caption) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (QApplication::font().pointSizeF() > title.pointSizeF()) title.setPointSizeF(QApplication::font().pointSizeF());
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int buttons = std::max(BUTTONS_WIDTH, BUTTONS_IN_TEXT_HEIGHTS * metrics.height());
    return metrics.horizontalAdvance(caption) + 2 * buttons;
}

}   // namespace platform::qt
