// Delimited text to table, in one pass over the text into a buffer sized for the worst case.
#include "document/delimited_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace document {
namespace {

constexpr char END_OF_FILE_MARK = '\x1A';
constexpr char LINE_END[] = "\r\n";

enum Tag { TABLE, TABLE_END, ROW, ROW_END, HEADING, HEADING_END, DATA, DATA_END };

// A text written as one piece: one fixed-size copy of its slot when it fits (the output's slack
// takes the rest of the slot), else a copy of its own length.
class Piece {
public:
    static constexpr std::size_t SLOT = 32;
    explicit Piece(std::string text) : text_(std::move(text)) {
        std::copy_n(text_.data(), std::min(text_.size(), SLOT), slot_.data());
    }
    char* put(char* to) const {
        if (text_.size() <= SLOT) {
            std::memcpy(to, slot_.data(), SLOT);
        } else {
            std::memcpy(to, text_.data(), text_.size());
        }
        return to + text_.size();
    }

private:
    std::array<char, SLOT> slot_{};
    std::string text_;
};

// The pieces of one kind of row, the first or a later one; [true] where the cell at hand is the
// row's first, as a first column of headings makes it differ.
struct RowPieces {
    Piece start;                   // the row's opening tag and its first cell's
    std::array<Piece, 2> breaks;   // a cell's closing tag and the next cell's opening tag
    std::array<Piece, 2> ends;     // the last cell's closing tag, the row's and the line end
};

RowPieces rowPieces(const TableTags& t, bool rowHeadings, bool columnHeadings) {
    const auto heading = [&](bool firstCell) { return rowHeadings || (firstCell && columnHeadings); };
    const auto open = [&](bool firstCell) { return t[heading(firstCell) ? HEADING : DATA]; };
    const auto close = [&](bool firstCell) { return t[heading(firstCell) ? HEADING_END : DATA_END]; };
    const auto end = [&](bool firstCell) { return close(firstCell) + t[ROW_END] + LINE_END; };
    return {Piece(t[ROW] + open(true)),
            {Piece(close(false) + open(false)), Piece(close(true) + open(false))},
            {Piece(end(false)), Piece(end(true))}};
}

// Where the pass stands in the text and in the output. Passed and returned by value, so that it
// stays in registers: a byte written through a char pointer could alias anything in memory.
struct Cursor {
    const char* from;
    char* to;
};

constexpr std::uint64_t ONES = 0x0101010101010101ULL;

// One bit at the top of each byte below n (at most 128) among eight. Above the first hit a bit may
// be set wrongly, so only the lowest counts.
std::uint64_t bytesBelow(std::uint64_t word, unsigned char n) {
    constexpr std::uint64_t TOPS = 0x8080808080808080ULL;
    return (word - ONES * n) & ~word & TOPS;
}

bool lineEndByte(char c) { return c == '\r' || c == '\n'; }

// The bytes that end an unquoted field: the delimiter and the two line end bytes. Eight at a time
// they are looked for with every control byte up to CR, which takes in the line ends and a tab
// delimiter in one test; a hit there may be a control byte that ends nothing.
struct FieldEnds {
    static constexpr unsigned char CONTROLS = '\r' + 1;
    char delimiter;
    bool delimiterApart = static_cast<unsigned char>(delimiter) >= CONTROLS;
    std::uint64_t delimiters = ONES * static_cast<unsigned char>(delimiter);

    bool at(char c) const { return c == delimiter || lineEndByte(c); }
    std::uint64_t in(std::uint64_t word) const {
        const std::uint64_t controls = bytesBelow(word, CONTROLS);
        return delimiterApart ? controls | bytesBelow(word ^ delimiters, 1) : controls;
    }
};

// The byte that ends a run of bytes in a quoted field.
struct Quotes {
    bool at(char c) const { return c == '"'; }
    std::uint64_t in(std::uint64_t word) const { return bytesBelow(word ^ (ONES * '"'), 1); }
};

// Copies the bytes up to one that stops gives (it may end the field), or to the text's end: eight
// at a time while eight remain (the output's slack takes what is copied past that byte), then one
// at a time.
template <class Stops>
Cursor copyRun(Cursor at, const char* end, Stops stops) {
    if constexpr (std::endian::native == std::endian::little) {
        while (end - at.from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at.from, sizeof word);
            std::memcpy(at.to, &word, sizeof word);
            if (const std::uint64_t hits = stops.in(word)) {
                const int run = std::countr_zero(hits) / 8;
                return {at.from + run, at.to + run};
            }
            at.from += 8;
            at.to += 8;
        }
    }
    while (at.from < end && !stops.at(*at.from)) *at.to++ = *at.from++;
    return at;
}

// Copies the bytes up to the field's end or the text's, and stops at that end.
Cursor copyField(Cursor at, const char* end, FieldEnds ends) {
    for (;;) {
        at = copyRun(at, end, ends);
        if (at.from == end || ends.at(*at.from)) return at;
        *at.to++ = *at.from++;   // a control byte that ends nothing
    }
}

// From after the opening quote to after the closing one, or to the end of the text when there is
// none; "" stands for one quote.
Cursor quotedField(Cursor at, const char* end) {
    for (;;) {
        at = copyRun(at, end, Quotes{});
        if (at.from == end) return at;
        ++at.from;
        if (at.from == end || *at.from != '"') return at;
        *at.to++ = '"';
        ++at.from;
    }
}

// How the fields are scanned: passed by value, so that it stays in registers.
struct FieldScan {
    FieldEnds ends;
    bool quotes;   // comma mode: a field that begins with a double quote is a quoted field
};

// One row's cells, from its first byte to after its line end or to the end of the text.
Cursor row(Cursor at, const char* end, const RowPieces& pieces, FieldScan scan) {
    at.to = pieces.start.put(at.to);
    bool firstCell = true;
    for (;;) {
        if (scan.quotes && at.from < end && *at.from == '"') at = quotedField({at.from + 1, at.to}, end);
        at = copyField(at, end, scan.ends);
        if (at.from == end) break;
        const char c = *at.from++;
        if (c != scan.ends.delimiter) {
            if (c == '\r' && at.from < end && *at.from == '\n') ++at.from;
            break;
        }
        if (at.from == end || lineEndByte(*at.from)) continue;   // a delimiter at a line's end makes no cell
        at.to = pieces.breaks[firstCell].put(at.to);
        firstCell = false;
    }
    at.to = pieces.ends[firstCell].put(at.to);
    return at;
}

class TableWriter {
public:
    TableWriter(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                const TableTags& tags)
        : text_(text),
          scan_{{delimiter}, delimiter == COMMA_DELIMITER},
          table_(tags[TABLE] + LINE_END),
          tableEnd_(tags[TABLE_END]),
          firstRow_(rowPieces(tags, firstRowHeadings, firstColumnHeadings)),
          laterRows_(rowPieces(tags, false, firstColumnHeadings)),
          bound_(bound(text.size(), tags)) {}

    std::string write() const {
        const std::unique_ptr<char[]> buffer(new char[bound_ + Piece::SLOT]);
        const char* const end = text_.data() + text_.size();
        Cursor at{text_.data(), table_.put(buffer.get())};
        const RowPieces* pieces = &firstRow_;
        do {
            at = row(at, end, *pieces, scan_);
            pieces = &laterRows_;
        } while (at.from < end && !(end - at.from == 1 && *at.from == END_OF_FILE_MARK));
        if (at.from < end) *at.to++ = *at.from;   // a DOS file's end mark follows the last row
        at.to = tableEnd_.put(at.to);
        return {buffer.get(), at.to};
    }

private:
    // Every input byte gives at most a line end's or a delimiter's tags; the table's own tags come once.
    static std::size_t bound(std::size_t size, const TableTags& t) {
        const std::size_t open = std::max(t[HEADING].size(), t[DATA].size());
        const std::size_t close = std::max(t[HEADING_END].size(), t[DATA_END].size());
        const std::size_t lineEnd = close + t[ROW_END].size() + 2 + t[ROW].size() + open;
        return size * std::max(lineEnd, close + open + 1) + t[TABLE].size() + 2 + lineEnd + t[TABLE_END].size();
    }

    std::string_view text_;
    FieldScan scan_;
    Piece table_, tableEnd_;
    RowPieces firstRow_, laterRows_;
    std::size_t bound_;
};

}   // namespace

std::string DelimitedToTable(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                             const TableTags& tags) {
    return TableWriter(text, delimiter, firstRowHeadings, firstColumnHeadings, tags).write();
}

}   // namespace document
