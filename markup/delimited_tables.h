// The commands that insert a table made from a comma- or tab-delimited file.
#pragma once

#include <string>

#include "document/delimited_table.h"
#include "markup/selection.h"

namespace markup {

// The table's tag texts in the tag case.
document::TableTags CasedTableTags();

// Reads the file and inserts its table at the start of the selection, which stays behind it
// unselected. False when the file could not be read or the table did not go in (the size message
// when the file and the document together pass the size rule); the document is then unchanged.
[[nodiscard]] bool InsertTableFromFile(platform::EditControl& edit, const std::string& path, char delimiter,
                                       bool firstRowHeadings, bool firstColumnHeadings,
                                       document::CellText cells = document::CellText::Markup);

// Asks which cells are headings and what they hold, then InsertTableFromFile. Cancel inserts
// nothing and gives true.
[[nodiscard]] bool InsertDelimitedTable(platform::EditControl& edit, const std::string& path, char delimiter);

// Commands 868 and 869: the file is chosen in the open dialog, starting in the OpenPath folder
// with all files listed; "Could not translate file %s!" when the table was not made.
Outcome DelimitedTableCommand(platform::EditControl& edit, char delimiter);

}   // namespace markup
