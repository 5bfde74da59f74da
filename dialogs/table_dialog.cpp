// The table dialog's procedure.
#include "dialogs/table_dialog.h"

#include <cstdint>

#include "base/dialog_value.h"
#include "base/message_box.h"
#include "platform/messages.h"
#include "resources/table_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Completes a table record supplied by the caller. The heading choices are written at each click,
// the size only on OK, and the result of the size check decides whether the dialog may end.
std::uint16_t fieldNumber(const DialogHost& host, int id) {
    return static_cast<std::uint16_t>(
        base::ReadDialogNumber(host.itemText(id), base::NumberField::Unsigned).value_or(0));
}

}   // namespace

bool TableDlgProc::readSize(const DialogHost& host) {
    table_.rows = fieldNumber(host, IDC_TABLE_ROWS);
    table_.columns = fieldNumber(host, IDC_TABLE_COLUMNS);
    // Both numbers are already stored when this check fails: rows 3 with blank columns leaves 3
    // and 0 in table_ until the next OK.
    if (table_.rows != 0 && table_.columns != 0) return true;
    base::MessageBox(TABLE_SIZE_MISSING, "Table Construction Error", base::MB_OK);
    return false;
}

void TableDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_TABLE_HEADING_ROW: table_.headingRow = host.isChecked(id) ? 1 : 0; break;
    case IDC_TABLE_HEADING_COLUMN: table_.headingColumn = host.isChecked(id) ? 1 : 0; break;
    case platform::IDOK:
        // The test short-circuits, so readSize runs for askSize 1 alone.
        if (table_.askSize != 1 || readSize(host)) host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
