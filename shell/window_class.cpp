// The main window's class.
#include "shell/window_class.h"

#include "resources/accelerators.h"
#include "shell/wndproc.h"

namespace shell {

platform::WindowClass MainWindowClass() { return {WNDPROC, resources::ACCELERATORS}; }

}   // namespace shell
