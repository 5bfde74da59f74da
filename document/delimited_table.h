// HTML tables made from comma- or tab-delimited text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace document {

inline constexpr char COMMA_DELIMITER = ',';
inline constexpr char TAB_DELIMITER = '\t';

// The table's eight tag texts as stored; the caller gives them the tag case.
inline constexpr std::array<std::string_view, 8> TABLE_TAG_TEXTS = {
    "<TABLE BORDER=1>", "</TABLE>", "<TR>", "</TR>", "<TH>", "</TH>", "<TD>", "</TD>"};
using TableTags = std::array<std::string, 8>;   // in the order of TABLE_TAG_TEXTS

// What a cell's bytes are: text, whose '&', '<' and '>' are written as character references so
// the browser shows them, or markup, copied as it is.
enum class CellText { Plain, Markup };

// The table markup for the delimited text. A line ends at CR LF, a lone LF or a lone CR; every
// row, the last one too, is closed and ended by CR LF. A delimiter ends a cell, except at the end
// of a line. In comma mode a field that begins with a double quote runs to its closing quote,
// commas and line ends included, with "" standing for one quote; an unclosed one runs to the end.
// Blanks and every other byte are copied as they are, but for the references of plain cells.
std::string DelimitedToTable(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                             const TableTags& tags, CellText cells = CellText::Markup);

}   // namespace document
