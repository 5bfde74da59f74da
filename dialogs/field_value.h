// Putting a value into a dialog's field the way the user then goes on with it.
#pragma once

#include <string_view>

#include "platform/dialog.h"

namespace dialogs {

// The value into the edit field, all of it selected and the focus there, so that typing replaces
// it and Enter accepts the dialog.
void PutIntoField(platform::DialogHost& host, int id, std::string_view value);

}   // namespace dialogs
