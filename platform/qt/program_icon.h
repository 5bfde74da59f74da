// The program's own icon, drawn by the program itself, so a build folder shows it too.
#pragma once

#include <QIcon>

namespace platform::qt {

// Sharp at every size it is asked for; 48 x 48 is among the sizes it names.
QIcon programIcon();

}   // namespace platform::qt
