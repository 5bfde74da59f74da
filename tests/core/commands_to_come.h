// The menu commands whose handlers are still to be built. The list shrinks as they land and is
// empty when every command of the menu has one.
#pragma once

#include <set>

#include "base/commands.h"

namespace testing_support {

inline const std::set<int> COMMANDS_TO_COME = {};

}   // namespace testing_support
