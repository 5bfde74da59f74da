// The marks of the page check's severities, from the style's own message icons, so they follow
// the desktop's theme and palette.
#pragma once

#include <QIcon>

#include "platform/edit_control.h"

namespace platform::qt {

QIcon severityIcon(Severity severity);

}   // namespace platform::qt
