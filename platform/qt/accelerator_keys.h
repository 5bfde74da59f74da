// The Qt key of an accelerator of the table, for the window's shortcuts and the edit control.
#pragma once

#include <QKeyCombination>

#include "resources/accelerators.h"

namespace platform::qt {

QKeyCombination acceleratorKey(const resources::Accelerator& accelerator);

}  // namespace platform::qt
