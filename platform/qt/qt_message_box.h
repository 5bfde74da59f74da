// The modal message box with the 16-bit platform's styles and results.
#pragma once

#include <QString>

class QWidget;

namespace platform::qt {

// The style's icon and buttons (MB_ constants); returns IDOK, IDYES, IDNO or IDCANCEL.
int showMessageBox(QWidget* owner, const QString& text, const QString& caption, int style);

}   // namespace platform::qt
