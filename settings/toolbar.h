// The toolbar: its definition record built from the button table, and the bar's life after the
// options ToolbarView and ToolbarVert.
#pragma once

#include "platform/main_window.h"

namespace settings {

// Builds the record and the bar for the main window, shown after ToolbarView; returns the bar,
// which is also kept in toolbarWindow.
platform::ToolbarWindow* CreateToolbar(platform::MainWindow& window);
// Builds the bar again only when ToolbarVert differs from the bar's orientation.
void SetToolbarOrientation();
void ShowToolbar();
// Greys or enables the button that sends the command.
void SetToolbarButton(int command, bool enabled);
void DestroyToolbar();

}   // namespace settings
