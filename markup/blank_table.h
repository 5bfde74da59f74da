// The blank table command: an empty bordered table in front of the selection.
#pragma once

#include <cstdint>
#include <string>

#include "markup/prompts.h"
#include "markup/selection.h"

namespace markup {

// The length of the skeleton: rows x (9 x columns + 11) + 28 bytes.
[[nodiscard]] std::uint64_t BlankTableLength(const TableParameters& table);
// "<TABLE BORDER=1>", one line of cells per row, "</TABLE>", each line ended by CR LF. Heading
// cells make the first column and the first row when asked for.
[[nodiscard]] std::string BlankTable(const TableParameters& table);

// Command 8691. A table longer than the edit control can ever hold is refused with the
// out-of-space message before it is built.
Outcome InsertBlankTable(platform::EditControl& edit);

}   // namespace markup
