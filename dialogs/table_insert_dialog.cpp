// The options dialog of the delimited tables.
#include "dialogs/table_insert_dialog.h"

#include "platform/messages.h"
#include "resources/table_insert_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

void TableInsertDlgProc::onInit(DialogHost& host) {
    host.setChecked(IDC_TABLE_FIRST_ROW, false);
    host.setChecked(IDC_TABLE_FIRST_COLUMN, false);
    host.setChecked(IDC_TABLE_PLAIN_CELLS, true);
}

// The boxes tick themselves when clicked; each option follows its box.
void TableInsertDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_TABLE_FIRST_ROW: options_.firstRow = host.isChecked(IDC_TABLE_FIRST_ROW); break;
    case IDC_TABLE_FIRST_COLUMN: options_.firstColumn = host.isChecked(IDC_TABLE_FIRST_COLUMN); break;
    case IDC_TABLE_PLAIN_CELLS:
        options_.cells = host.isChecked(IDC_TABLE_PLAIN_CELLS) ? document::CellText::Plain : document::CellText::Markup;
        break;
    case platform::IDOK: host.end(1); break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
