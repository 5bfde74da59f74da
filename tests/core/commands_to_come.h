// The menu commands whose handlers are still to be built. The list shrinks as they land and is
// empty when every command of the menu has one.
#pragma once

#include <set>

#include "base/commands.h"

namespace testing_support {

inline const std::set<int> COMMANDS_TO_COME = {
    base::CMD_NAME_HEADINGS,
    base::CMD_TABLE_OF_CONTENTS,
    base::CMD_INSERT_COMMA_DELIMITED_TABLE,
    base::CMD_INSERT_TAB_DELIMITED_TABLE,
};

}   // namespace testing_support
