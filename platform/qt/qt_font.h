// The editor font's description as a Qt font and back. Heights are at 96 dots per inch, as the
// settings file stores them; an empty face is the system's fixed-width font.
#pragma once

#include <QFont>

#include "base/editor_font.h"

namespace platform::qt {

QFont fontOf(const base::FontDescription& description);
base::FontDescription descriptionOf(const QFont& font);

}   // namespace platform::qt
