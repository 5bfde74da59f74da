// Delimited text to table, in one pass over the text.
#include "document/delimited_table.h"

#include <algorithm>
#include <array>

namespace document {
namespace {

constexpr char END_OF_FILE_MARK = '\x1A';
constexpr char LINE_END[] = "\r\n";

enum Tag { TABLE, TABLE_END, ROW, ROW_END, HEADING, HEADING_END, DATA, DATA_END };

// The pieces of one kind of row, the first or a later one; [true] where the cell at hand is the
// row's first, as a first column of headings makes it differ.
struct RowPieces {
    std::string start;                   // the row's opening tag and its first cell's
    std::array<std::string, 2> breaks;   // a cell's closing tag and the next cell's opening tag
    std::array<std::string, 2> ends;     // the last cell's closing tag, the row's and the line end
};

RowPieces rowPieces(const TableTags& t, bool rowHeadings, bool columnHeadings) {
    const auto heading = [&](bool firstCell) { return rowHeadings || (firstCell && columnHeadings); };
    const auto open = [&](bool firstCell) { return t[heading(firstCell) ? HEADING : DATA]; };
    const auto close = [&](bool firstCell) { return t[heading(firstCell) ? HEADING_END : DATA_END]; };
    const auto end = [&](bool firstCell) { return close(firstCell) + t[ROW_END] + LINE_END; };
    return {t[ROW] + open(true), {close(false) + open(false), close(true) + open(false)}, {end(false), end(true)}};
}

bool lineEndByte(char c) { return c == '\r' || c == '\n'; }

// A stretch of a cell: markup as it is, plain text with '&', '<' and '>' as references.
void appendCell(std::string& out, std::string_view piece, CellText cells) {
    if (cells == CellText::Markup) {
        out.append(piece);
        return;
    }
    for (std::size_t at = 0; at < piece.size();) {
        const std::size_t special = std::min(piece.find_first_of("&<>", at), piece.size());
        out.append(piece.substr(at, special - at));
        if (special == piece.size()) return;
        out.append(piece[special] == '&' ? "&amp;" : piece[special] == '<' ? "&lt;" : "&gt;");
        at = special + 1;
    }
}

// From after the opening quote to after the closing one, or to the end of the text when there is
// none; "" stands for one quote.
std::size_t quotedField(std::string& out, std::string_view text, std::size_t at, CellText cells) {
    for (;;) {
        const std::size_t quote = std::min(text.find('"', at), text.size());
        appendCell(out, text.substr(at, quote - at), cells);
        if (quote == text.size()) return quote;
        if (quote + 1 == text.size() || text[quote + 1] != '"') return quote + 1;
        out += '"';
        at = quote + 2;
    }
}

// Where the next line begins after the line end at the offset.
std::size_t afterLineEnd(std::string_view text, std::size_t at) {
    return at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
}

// Whether no row follows a line end that leaves the offset: the text ends, or only a DOS file's
// end mark is left, which follows the last row.
bool lastLineEnded(std::string_view text, std::size_t at) {
    return at == text.size() || (text.size() - at == 1 && text[at] == END_OF_FILE_MARK);
}

class TableWriter {
public:
    TableWriter(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                const TableTags& tags, CellText cells)
        : text_(text),
          delimiter_(delimiter),
          cells_(cells),
          table_(tags[TABLE] + LINE_END),
          tableEnd_(tags[TABLE_END]),
          firstRow_(rowPieces(tags, firstRowHeadings, firstColumnHeadings)),
          laterRows_(rowPieces(tags, false, firstColumnHeadings)) {}

    // Each turn of the loop begins a field.
    std::string write() const {
        const std::string_view text = text_;
        std::string out;
        out.reserve(table_.size() + text.size() + tableEnd_.size());
        out.append(table_).append(firstRow_.start);
        const RowPieces* row = &firstRow_;
        bool firstCell = true;
        for (std::size_t at = 0;;) {
            // In comma mode a field that begins with a double quote is a quoted field.
            if (delimiter_ == COMMA_DELIMITER && at < text.size() && text[at] == '"')
                at = quotedField(out, text, at + 1, cells_);
            const std::size_t stop = runEnd(at);
            appendCell(out, text.substr(at, stop - at), cells_);
            if (stop == text.size()) break;
            if (text[stop] == delimiter_) {
                at = stop + 1;
                if (at == text.size() || lineEndByte(text[at])) continue;   // a delimiter at a line's end makes no cell
                out.append(row->breaks[firstCell]);
                firstCell = false;
                continue;
            }
            at = afterLineEnd(text, stop);
            out.append(row->ends[firstCell]);
            if (lastLineEnded(text, at)) return out.append(text.substr(at)).append(tableEnd_);
            row = &laterRows_;
            out.append(row->start);
            firstCell = true;
        }
        return out.append(row->ends[firstCell]).append(tableEnd_);
    }

private:
    // The first delimiter or line end from the offset on, or the text's end.
    std::size_t runEnd(std::size_t at) const {
        while (at < text_.size() && text_[at] != delimiter_ && !lineEndByte(text_[at])) ++at;
        return at;
    }

    std::string_view text_;
    char delimiter_;
    CellText cells_;
    std::string table_, tableEnd_;
    RowPieces firstRow_, laterRows_;
};

}   // namespace

std::string DelimitedToTable(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                             const TableTags& tags, CellText cells) {
    return TableWriter(text, delimiter, firstRowHeadings, firstColumnHeadings, tags, cells).write();
}

}   // namespace document
