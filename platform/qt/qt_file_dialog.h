// The open, save and browse file dialogs on Qt's own (non-native) file dialog.
#pragma once

#include "platform/file_dialog.h"

class QWidget;

namespace platform::qt {

FileDialogResult runFileDialog(const FileDialogRequest& request, QWidget* owner);

}   // namespace platform::qt
