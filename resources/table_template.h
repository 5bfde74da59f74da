// The template of the blank table dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes a dialog that asks for a table's rows and columns and whether its first row and first
// column are headings. Ids 103 and 104 are also the two heading boxes of the dialog in
// table_insert_template.h, under other names.
inline constexpr int IDC_TABLE_ROWS = 101;
inline constexpr int IDC_TABLE_COLUMNS = 102;
inline constexpr int IDC_TABLE_HEADING_ROW = 103;
inline constexpr int IDC_TABLE_HEADING_COLUMN = 104;

// The counts are plain edits that accept what is typed as far as this template goes, so range
// checks belong to the code that reads them.
inline constexpr ControlTemplate TABLE_CONTROLS[] = {
    {-1, ControlKind::Static, "Number of rows :", 6, 8, 82, 8},
    {IDC_TABLE_ROWS, ControlKind::Edit, "", 90, 6, 35, 12},
    {-1, ControlKind::Static, "Number of columns :", 6, 26, 82, 8},
    {IDC_TABLE_COLUMNS, ControlKind::Edit, "", 90, 24, 35, 12},
    {IDC_TABLE_HEADING_ROW, ControlKind::CheckBox, "First row heading", 6, 46, 118, 10},
    {IDC_TABLE_HEADING_COLUMN, ControlKind::CheckBox, "First column heading", 6, 62, 118, 10},
    {platform::IDOK, ControlKind::DefaultButton, "OK", 6, 98, 50, 14},
    {platform::IDCANCEL, ControlKind::Button, "Cancel", 74, 98, 50, 14},
};
inline constexpr DialogTemplate TableDlgBox{"TableDlgBox", "Create BlankTable", 131, 119, TABLE_CONTROLS};

}   // namespace resources
