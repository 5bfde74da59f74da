// Delimited text to table, in one pass over the text into a buffer sized for the worst case.
#include "document/delimited_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/byte_copy.h"

namespace document {
namespace {

constexpr char END_OF_FILE_MARK = '\x1A';
constexpr char LINE_END[] = "\r\n";
constexpr std::size_t SLACK = 16;   // past the table, for the bytes copied past a run's end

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

// Where the pass stands in the text and in the output. Passed and returned by value, so that it
// stays in registers: a byte written through a char pointer could alias anything in memory.
struct Cursor {
    const char* from;
    char* to;
};

constexpr std::uint64_t ONES = 0x0101010101010101ULL;

// One bit at the top of each byte below n (at most 128) among eight. No byte below n is missed; a
// bit above one that is may be set wrongly.
std::uint64_t bytesBelow(std::uint64_t word, unsigned char n) {
    constexpr std::uint64_t TOPS = 0x8080808080808080ULL;
    return (word - ONES * n) & ~word & TOPS;
}

// Eight bytes at p, the first in the lowest byte of the word.
std::uint64_t wordAt(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The last bytes of the text, fewer than eight, in the same order; the bytes past them are zero.
std::uint64_t partWordAt(const char* p, std::ptrdiff_t count) {
    std::uint64_t word = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    return word;
}

bool lineEndByte(char c) { return c == '\r' || c == '\n'; }

// The bytes that may end an unquoted field, found eight at a time ahead of the copy: the delimiter
// and every control byte up to CR, which takes in the line ends and a tab delimiter in one test.
// The pass tells the delimiter and the line ends from the other candidates (another control byte,
// or a byte that bytesBelow marks wrongly), so the inexact test serves, an operation a word cheaper
// than base::byteMatches. A local of the pass, for the reason Cursor gives.
class Candidates {
public:
    Candidates(char delimiter, const char* from, const char* end)
        : delimiterApart_(static_cast<unsigned char>(delimiter) >= CONTROLS),
          delimiters_(ONES * static_cast<unsigned char>(delimiter)),
          end_(end) {
        lookFrom(from);
    }
    // The candidates from `from` on, as after a quoted field.
    void lookFrom(const char* from) {
        word_ = from;
        const std::ptrdiff_t count = end_ - from;
        if (count >= 8) {
            hits_ = in(wordAt(from));
        } else {   // the zero bytes past the text's end are no candidates
            hits_ = in(partWordAt(from, count)) & ((std::uint64_t{1} << (8 * count)) - 1);
        }
    }
    // The next candidate, or the end of the text.
    const char* next() {
        while (hits_ == 0) {
            if (end_ - word_ <= 8) return end_;
            lookFrom(word_ + 8);
        }
        const char* candidate = word_ + std::countr_zero(hits_) / 8;
        hits_ &= hits_ - 1;
        return candidate;
    }

private:
    static constexpr unsigned char CONTROLS = '\r' + 1;
    std::uint64_t in(std::uint64_t word) const {
        const std::uint64_t controls = bytesBelow(word, CONTROLS);
        return delimiterApart_ ? controls | bytesBelow(word ^ delimiters_, 1) : controls;
    }

    bool delimiterApart_;
    std::uint64_t delimiters_;
    const char* end_;
    const char* word_ = nullptr;   // the eight bytes whose candidates are left in hits_
    std::uint64_t hits_ = 0;
};

// Copies the bytes up to `stop`: sixteen at once when the run is that short and sixteen bytes are
// left in the text (the output's slack takes what is copied past it), else the run's length.
Cursor copyUpTo(Cursor at, const char* stop, const char* end) {
    constexpr std::ptrdiff_t SHORT = 16;
    const std::ptrdiff_t run = stop - at.from;
    if (run <= SHORT && end - at.from >= SHORT) {
        std::memcpy(at.to, at.from, SHORT);
    } else {
        std::memcpy(at.to, at.from, static_cast<std::size_t>(run));
    }
    return {stop, at.to + run};
}

// Copies the bytes up to the next double quote or to the end of the text, eight at a time while
// eight are left (the output's slack takes what is copied past the quote), and stops there.
Cursor copyToQuote(Cursor at, const char* end) {
    constexpr std::uint64_t QUOTES = ONES * '"';
    while (end - at.from >= 8) {
        const std::uint64_t word = wordAt(at.from);
        std::memcpy(at.to, at.from, 8);
        if (const std::uint64_t hits = bytesBelow(word ^ QUOTES, 1)) {
            const int run = std::countr_zero(hits) / 8;
            return {at.from + run, at.to + run};
        }
        at.from += 8;
        at.to += 8;
    }
    while (at.from < end && *at.from != '"') *at.to++ = *at.from++;
    return at;
}

// From after the opening quote to after the closing one, or to the end of the text when there is
// none; "" stands for one quote.
Cursor quotedField(Cursor at, const char* end) {
    for (;;) {
        at = copyToQuote(at, end);
        if (at.from == end) return at;
        ++at.from;
        if (at.from == end || *at.from != '"') return at;
        *at.to++ = '"';
        ++at.from;
    }
}

// Where the next line begins after the line end at p.
const char* afterLineEnd(const char* p, const char* end) {
    return p + ((*p == '\r' && end - p > 1 && p[1] == '\n') ? 2 : 1);
}

// Whether no row follows a line end that leaves `from`: the text ends, or only a DOS file's end
// mark is left, which follows the last row.
bool lastLineEnded(const char* from, const char* end) {
    return from == end || (end - from == 1 && *from == END_OF_FILE_MARK);
}

class TableWriter {
public:
    TableWriter(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                const TableTags& tags)
        : text_(text),
          delimiter_(delimiter),
          table_(tags[TABLE] + LINE_END),
          tableEnd_(tags[TABLE_END]),
          firstRow_(rowPieces(tags, firstRowHeadings, firstColumnHeadings)),
          laterRows_(rowPieces(tags, false, firstColumnHeadings)),
          bound_(bound(text.size(), tags)) {}

    std::string write() const {
        const std::unique_ptr<char[]> buffer(new char[bound_ + SLACK]);
        const char* const begin = text_.data();
        const char* const end = begin + text_.size();
        const char delimiter = delimiter_;   // a local, for the reason Cursor gives
        const bool quotes = delimiter == COMMA_DELIMITER;
        Cursor at{begin, base::putBytes(base::putBytes(buffer.get(), table_), firstRow_.start)};
        const RowPieces* row = &firstRow_;
        bool firstCell = true, fieldStart = true;
        Candidates candidates(delimiter, begin, end);
        for (;;) {
            // In comma mode a field that begins with a double quote is a quoted field.
            if (fieldStart && quotes && at.from < end && *at.from == '"') {
                at = quotedField({at.from + 1, at.to}, end);
                candidates.lookFrom(at.from);
            }
            fieldStart = false;
            const char* const stop = candidates.next();
            if (stop < at.from) continue;   // the line feed of a CR LF, taken with its CR
            at = copyUpTo(at, stop, end);
            if (stop == end) break;
            if (*stop == delimiter) {
                ++at.from;
                if (at.from == end || lineEndByte(*at.from)) continue;   // a delimiter at a line's end makes no cell
                at.to = base::putBytes(at.to, row->breaks[firstCell]);
                firstCell = false;
                fieldStart = true;
            } else if (lineEndByte(*stop)) {
                at = {afterLineEnd(stop, end), base::putBytes(at.to, row->ends[firstCell])};
                if (lastLineEnded(at.from, end)) return closed(buffer.get(), copyUpTo(at, end, end).to);
                row = &laterRows_;
                at.to = base::putBytes(at.to, row->start);
                firstCell = true;
                fieldStart = true;
            }   // else another control byte, copied with its field
        }
        return closed(buffer.get(), base::putBytes(at.to, row->ends[firstCell]));
    }

private:
    // The table from its first byte, closed after `to`.
    std::string closed(const char* table, char* to) const {
        const char* const last = base::putBytes(to, tableEnd_);
        return {table, last};
    }

    // Every input byte gives at most a line end's or a delimiter's tags; the table's own tags come once.
    static std::size_t bound(std::size_t size, const TableTags& t) {
        const std::size_t open = std::max(t[HEADING].size(), t[DATA].size());
        const std::size_t close = std::max(t[HEADING_END].size(), t[DATA_END].size());
        const std::size_t lineEnd = close + t[ROW_END].size() + 2 + t[ROW].size() + open;
        return size * std::max(lineEnd, close + open + 1) + t[TABLE].size() + 2 + lineEnd + t[TABLE_END].size();
    }

    std::string_view text_;
    char delimiter_;
    std::string table_, tableEnd_;
    RowPieces firstRow_, laterRows_;
    std::size_t bound_;
};

}   // namespace

std::string DelimitedToTable(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                             const TableTags& tags) {
    return TableWriter(text, delimiter, firstRowHeadings, firstColumnHeadings, tags).write();
}

}   // namespace document
