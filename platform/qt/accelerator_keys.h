// The Qt key of an accelerator of the table, for the window's shortcuts and the edit control.
#pragma once

#include <QKeyCombination>

#include "platform/accelerator.h"

namespace platform::qt {

QKeyCombination acceleratorKey(const Accelerator& accelerator);

}   // namespace platform::qt
