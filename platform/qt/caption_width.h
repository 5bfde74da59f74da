// The width a window takes for the window manager to show its whole caption: the caption in the
// title font, which managers draw bold, with room for the frame's buttons on both sides, since
// the title is drawn centred between them.
#pragma once

#include <QString>

namespace platform::qt {

int captionWidth(const QString& caption);

}   // namespace platform::qt
