// The blank table skeleton.
#include "markup/blank_table.h"

#include "base/message_boxes.h"

namespace markup {

// Asks for a table's measurements, works out the skeleton's length by formula, and builds the text
// only if that length is within the edit control's limit. The formula and the builder must change
// together: 2 rows of 3 columns give 2 x (27 + 11) + 28 = 104 bytes.
std::uint64_t BlankTableLength(const TableParameters& table) {
    // Widening before multiplying keeps large sizes from wrapping in 32 bits and slipping under
    // the limit.
    return std::uint64_t(table.rows) * (9 * std::uint64_t(table.columns) + 11) + 28;
}

std::string BlankTable(const TableParameters& table) {
    std::string text;
    text.reserve(BlankTableLength(table));
    text += "<TABLE BORDER=1>\r\n";
    for (unsigned row = 0; row < table.rows; ++row) {
        text += "<TR>";
        for (unsigned column = 0; column < table.columns; ++column) {
            // The corner cell belongs to both the first column and the first row, so either flag
            // makes it a heading.
            const bool heading = (column == 0 && table.headingColumn == 1) || (row == 0 && table.headingRow == 1);
            text += heading ? "<TH></TH>" : "<TD></TD>";
        }
        text += "</TR>\r\n";
    }
    text += "</TABLE>\r\n";
    return text;
}

Outcome InsertBlankTable(platform::EditControl& edit) {
    TableParameters asked;
    asked.askSize = 1;
    const auto table = prompts().table(asked);
    if (!table) return Outcome::Cancelled;
    if (BlankTableLength(*table) > static_cast<std::uint64_t>(edit.limit())) {
        base::ShowOutOfSpaceMessage();
        return Outcome::Refused;
    }
    return InsertCased(edit, BlankTable(*table));
}

}   // namespace markup
