// The program's own icon, drawn by the program itself, so a build folder shows it too.
#pragma once

#include <QIcon>

namespace platform::qt {

// Sharp at every size it is asked for; it names 48 x 48, the size of the installed picture.
QIcon programIcon();

}   // namespace platform::qt
