// Lists made of the selected lines.
#pragma once

#include "markup/selection.h"

namespace markup {

// Kind 0 (and any value not listed) UL, 1 OL, 2 DL with DD items, 3 MENU, 4 DIR.
enum ListKind { UnorderedList = 0, OrderedList = 1, DefinitionList = 2, MenuList = 3, DirectoryList = 4 };

// Each selected line becomes an item; text after the last line feed makes the last item.
Outcome MakeList(platform::EditControl& edit, int kind);

}   // namespace markup
