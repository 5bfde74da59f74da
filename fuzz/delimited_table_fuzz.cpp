// Delimited text to table: its one pass against fields split out first and the table written
// from them, with tag texts of every length, cells plain or markup.
#include <cstdlib>
#include <string>
#include <vector>

#include "document/delimited_table.h"
#include "fuzz/fuzz_input.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

// The rows and their fields, and whether a DOS end-of-file mark followed the last line end.
Rows split(std::string_view text, char delimiter, bool& endMark) {
    // Starts with one row holding one empty field, so empty text still gives a table of one empty
    // cell.
    Rows rows(1, std::vector<std::string>(1));
    bool fieldStart = true;
    endMark = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Only comma text knows quoting; in tab text a quote is an ordinary character.
        if (c == '"' && fieldStart && delimiter == ',') {
            // Delimiters and line ends inside the quotes are field text, and a quote left open
            // takes everything to the end.
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    rows.back().back() += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    rows.back().back() += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // Text after the closing quote joins the same field: "a"b reads as ab.
            fieldStart = false;
            continue;
        }
        fieldStart = false;
        if (lineEnd(c)) {
            // CR LF is one line end, while LF CR is two and leaves a row with one empty field
            // between them.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            // The mark counts only as the very last byte, right after a line end; anywhere else it
            // is cell text.
            if (text.size() - i == 1 && text[i] == '\x1A') {
                endMark = true;
                break;
            }
            // A line end that closes the text opens no further row.
            if (i < text.size()) rows.emplace_back(1);
            fieldStart = true;
            continue;
        }
        ++i;
        if (c != delimiter) {
            rows.back().back() += c;
        } else if (i < text.size() && !lineEnd(text[i])) {
            rows.back().emplace_back();
            fieldStart = true;
        }
    }
    return rows;
}

// A plain cell's text as the table shows it.
std::string asPlain(const std::string& field) {
    std::string out;
    for (char c : field) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

std::string expectedTable(std::string_view text, char delimiter, bool firstRow, bool firstColumn,
                          const document::TableTags& t, document::CellText cells) {
    bool endMark = false;
    const Rows rows = split(text, delimiter, endMark);
    std::string out = t[0] + "\r\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += t[2];
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // The top left cell is a heading if either option is set.
            const bool heading = (r == 0 && firstRow) || (c == 0 && firstColumn);
            const std::string& field = rows[r][c];
            out += (heading ? t[4] : t[6]) + (cells == document::CellText::Plain ? asPlain(field) : field) +
                   (heading ? t[5] : t[7]);
        }
        out += t[3] + "\r\n";
    }
    // The mark goes after the last row's CR LF and before the closing text.
    if (endMark) out += '\x1A';
    return out + t[1];
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t options = input.byte();
    const char delimiter = (options & 1) ? '\t' : ',';
    document::TableTags tags;
    // Each tag is 0 to 40 copies of its own letter, so swapped tags show up as a mismatch unless
    // both are empty.
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = std::string(input.byte() % 41, static_cast<char>('A' + i));
    const std::string_view text = input.rest().substr(0, 32000);
    const bool firstRow = (options & 2) != 0, firstColumn = (options & 4) != 0;
    const auto cells = (options & 8) != 0 ? document::CellText::Plain : document::CellText::Markup;
    if (document::DelimitedToTable(text, delimiter, firstRow, firstColumn, tags, cells) !=
        expectedTable(text, delimiter, firstRow, firstColumn, tags, cells))
        std::abort();
    return 0;
}
