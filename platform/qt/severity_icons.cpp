// The page check's severity marks.
#include "platform/qt/severity_icons.h"

#include <QApplication>
#include <QStyle>

namespace platform::qt {

// Maps each of the three severities to a standard message-box icon of the application's current
// style; a value outside them falls past the switch and gives a null icon.
QIcon severityIcon(Severity severity) {
    switch (severity) {
    case Severity::Error: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case Severity::Warning: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case Severity::Note: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}

}   // namespace platform::qt
