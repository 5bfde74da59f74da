// The program's own icon, from the program's resources, so a build folder shows it too.
#pragma once

#include <QIcon>

namespace platform::qt {

// The scalable picture where Qt can draw SVG, and the 48-pixel one everywhere.
QIcon programIcon();

}   // namespace platform::qt
