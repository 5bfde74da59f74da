// The template of the dialog that asks which cells of a table made from a file are headings, and
// whether the cells hold plain text.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

inline constexpr int IDC_TABLE_FIRST_ROW = 103;
inline constexpr int IDC_TABLE_FIRST_COLUMN = 104;
inline constexpr int IDC_TABLE_PLAIN_CELLS = 105;

inline constexpr platform::ControlTemplate TABLE_INSERT_CONTROLS[] = {
    {IDC_TABLE_FIRST_ROW, platform::ControlKind::CheckBox, "First row heading", 8, 8, 104, 10},
    {IDC_TABLE_FIRST_COLUMN, platform::ControlKind::CheckBox, "First column heading", 8, 22, 104, 10},
    {IDC_TABLE_PLAIN_CELLS, platform::ControlKind::CheckBox, "&Cells hold plain text", 8, 36, 104, 10},
    {platform::IDOK, platform::ControlKind::DefaultButton, "OK", 8, 54, 48, 14},
    {platform::IDCANCEL, platform::ControlKind::Button, "Cancel", 64, 54, 48, 14},
};
inline constexpr platform::DialogTemplate TableInsertDlgBox{"TableInsertDlgBox", "Insert Table", 120, 74,
                                                            TABLE_INSERT_CONTROLS};

}   // namespace resources
