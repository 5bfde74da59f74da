// The main window's class: the window procedure and the accelerator table, handed to the
// platform when the window is created.
#pragma once

#include "platform/main_window.h"

namespace shell {

platform::WindowClass MainWindowClass();

}   // namespace shell
