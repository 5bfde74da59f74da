// The toolbar's buttons: 27 of them in 36 slots, the slots not listed being gaps between groups.
#pragma once

#include "base/commands.h"

namespace resources {

// Lists the toolbar's buttons, each tying a place on the bar to a label and to the command it
// stands for. Slots count places on the bar, gaps included, so a slot is not an index into the
// array.
struct ToolbarButton {
    int slot;
    const char* label;
    int command;
};

// The order matches the picture list in toolbar_pictures.cpp, which has no gaps: Cut is entry 3 in
// both, though its slot is 4. A button added, removed or moved here needs the same change there.
inline constexpr ToolbarButton TOOLBAR_BUTTONS[] = {
    {0, "New", base::CMD_NEW_DOCUMENT},
    {1, "Open", base::CMD_OPEN},
    {2, "Save", base::CMD_SAVE},
    {4, "Cut", base::CMD_CUT},
    {5, "Copy", base::CMD_COPY},
    {6, "Paste", base::CMD_PASTE},
    {8, "Insert Image", base::CMD_IMAGE},
    {9, "Anchor HREF", base::CMD_ANCHOR_HREF},
    {10, "Anchor Name", base::CMD_ANCHOR_NAME},
    {12, "Bold", base::CMD_BOLD},
    {13, "Italics", base::CMD_ITALICS},
    {14, "Paragraph", base::CMD_PARAGRAPH},
    {16, "Heading 1", base::CMD_H1},
    {17, "Heading 2", base::CMD_H2},
    {18, "Heading 3", base::CMD_H3},
    {20, "Horizontal Rule", base::CMD_HORIZONTAL_RULE},
    {21, "Line Break", base::CMD_LINE_BREAK},
    {23, "Insert Left Alignment", base::CMD_ALIGNMENT_LEFT},
    {24, "Insert Center Alignment", base::CMD_ALIGNMENT_CENTER},
    {25, "Insert Right Alignment", base::CMD_ALIGNMENT_RIGHT},
    {27, "Make Bulleted List", base::CMD_UNORDERED},
    {28, "Make Numbered List", base::CMD_ORDERED},
    {30, "Form a table", base::CMD_TABLE},
    {31, "Table Row", base::CMD_TABLE_ROW},
    {32, "Table Heading", base::CMD_TABLE_HEAD},
    {33, "Table Data", base::CMD_TABLE_DATA},
    {35, "Test Page", base::CMD_TEST_PAGE},
};

}   // namespace resources
