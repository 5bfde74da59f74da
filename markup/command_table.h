// The markup menus' commands: each number mapped to its handler and fixed arguments.
#pragma once

namespace markup {

// Runs the markup command; false when the number has no markup handler.
bool RunMarkupCommand(int command);
bool HasMarkupCommand(int command);

}   // namespace markup
