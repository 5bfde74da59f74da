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

enum Tag { TABLE, TABLE_END, ROW, ROW_END, HEADING, HEADING_END, DATA, DATA_END };

// A tag text in a slot of fixed size, so that writing it is one fixed-size copy.
struct Piece {
    static constexpr std::size_t SLOT = 32;
    std::array<char, SLOT> slot{};
    std::string_view text;
};

// The table's bytes, written through a pointer into a buffer that the caller sized for the worst
// case; the slack lets a piece's whole slot be copied at the end.
class Output {
public:
    explicit Output(std::size_t bound) : buffer_(new char[bound + Piece::SLOT]), at_(buffer_.get()) {}
    void put(const Piece& piece) {
        if (piece.text.size() <= Piece::SLOT) {
            std::memcpy(at_, piece.slot.data(), Piece::SLOT);
        } else {
            std::memcpy(at_, piece.text.data(), piece.text.size());
        }
        at_ += piece.text.size();
    }
    void put(char c) { *at_++ = c; }
    void lineEnd() {
        put('\r');
        put('\n');
    }
    char*& cursor() { return at_; }
    std::string take() const { return {buffer_.get(), at_}; }

private:
    std::unique_ptr<char[]> buffer_;
    char* at_;
};

class TableWriter {
public:
    TableWriter(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                const TableTags& tags)
        : at_(text.data()),
          end_(text.data() + text.size()),
          delimiter_(delimiter),
          rowHeadings_(firstRowHeadings),
          columnHeadings_(firstColumnHeadings),
          out_(bound(text.size(), tags)) {
        for (std::size_t i = 0; i < tags.size(); ++i) fill(pieces_[i], tags[i]);
        // Between two cells of a row: the cell's closing tag and the next one's opening tag, by
        // whether the row is the first and the cell the first of its row.
        for (const bool firstRow : {false, true})
            for (const bool firstCell : {false, true}) {
                const bool closing = (firstRow && rowHeadings_) || (firstCell && columnHeadings_);
                const bool opening = firstRow && rowHeadings_;
                std::string& text = cellBreakTexts_[firstRow * 2 + firstCell];
                text = tags[closing ? HEADING_END : DATA_END] + tags[opening ? HEADING : DATA];
                fill(cellBreaks_[firstRow * 2 + firstCell], text);
            }
        const char quote = delimiter == COMMA_DELIMITER ? '"' : delimiter;
        const std::array<char, 4> specials = {delimiter, '\r', '\n', quote};
        for (std::size_t i = 0; i < specials.size(); ++i) {
            special_[static_cast<unsigned char>(specials[i])] = true;
            patterns_[i] = 0x0101010101010101ULL * static_cast<unsigned char>(specials[i]);
        }
    }

    std::string write() {
        out_.put(pieces_[TABLE]);
        out_.lineEnd();
        openRow();
        while (at_ < end_) step();
        if (rowOpen_) closeRow();
        out_.put(pieces_[TABLE_END]);
        return out_.take();
    }

private:
    // Every input byte gives at most a line end's or a delimiter's tags; the table's own tags come once.
    static std::size_t bound(std::size_t size, const TableTags& t) {
        const std::size_t open = std::max(t[HEADING].size(), t[DATA].size());
        const std::size_t close = std::max(t[HEADING_END].size(), t[DATA_END].size());
        const std::size_t lineEnd = close + t[ROW_END].size() + 2 + t[ROW].size() + open;
        return size * std::max(lineEnd, close + open + 1) + t[TABLE].size() + 2 + lineEnd + t[TABLE_END].size();
    }

    static void fill(Piece& piece, std::string_view text) {
        piece.text = text;
        std::copy_n(text.data(), std::min(text.size(), Piece::SLOT), piece.slot.data());
    }

    bool headingCell() const { return (firstRow_ && rowHeadings_) || (firstCell_ && columnHeadings_); }
    void openCell() {
        out_.put(pieces_[headingCell() ? HEADING : DATA]);
        fieldStart_ = true;
    }
    void closeCell() { out_.put(pieces_[headingCell() ? HEADING_END : DATA_END]); }
    void openRow() {
        out_.put(pieces_[ROW]);
        firstCell_ = true;
        rowOpen_ = true;
        openCell();
    }
    void closeRow() {
        closeCell();
        out_.put(pieces_[ROW_END]);
        out_.lineEnd();
        rowOpen_ = false;
    }
    bool special(const char* p) const { return special_[static_cast<unsigned char>(*p)]; }
    bool lineEndAt(const char* p) const { return p < end_ && (*p == '\r' || *p == '\n'); }

    void step() {
        if (!special(at_)) return copyOrdinary();
        const char c = *at_;
        if (c == '"' && fieldStart_) return quotedField();
        fieldStart_ = false;
        if (lineEndAt(at_)) return lineEnd();
        ++at_;
        if (c != delimiter_) {
            out_.put(c);
        } else if (at_ < end_ && !lineEndAt(at_)) {   // a delimiter at a line's end makes no cell
            out_.put(cellBreaks_[firstRow_ * 2 + firstCell_]);
            firstCell_ = false;
            fieldStart_ = true;
        }
    }

    // The bytes that may end a cell or a row, or open a quoted field, among eight: one bit at the
    // top of each such byte. Above the first hit a bit may be set wrongly, so only the lowest counts.
    std::uint64_t specialBits(std::uint64_t word) const {
        constexpr std::uint64_t ONES = 0x0101010101010101ULL, TOPS = 0x8080808080808080ULL;
        std::uint64_t hits = 0;
        for (const std::uint64_t pattern : patterns_) {
            const std::uint64_t v = word ^ pattern;
            hits |= (v - ONES) & ~v & TOPS;
        }
        return hits;
    }

    // The run of ordinary bytes, copied as it is: eight at a time while eight remain (the output's
    // slack takes what is copied past the run), then byte by byte. Locals, because a byte written
    // through a char pointer could alias the members.
    void copyOrdinary() {
        const char* from = at_;
        const char* const end = end_;
        char* to = out_.cursor();
        bool stopped = false;
        if constexpr (std::endian::native == std::endian::little) {
            while (!stopped && end - from >= 8) {
                std::uint64_t word;
                std::memcpy(&word, from, sizeof word);
                std::memcpy(to, &word, sizeof word);
                const std::uint64_t hits = specialBits(word);
                const int ordinary = hits ? std::countr_zero(hits) / 8 : 8;
                from += ordinary;
                to += ordinary;
                stopped = hits != 0;
            }
        }
        while (!stopped && from < end && !special_[static_cast<unsigned char>(*from)]) *to++ = *from++;
        at_ = from;
        out_.cursor() = to;
        fieldStart_ = false;
    }

    void lineEnd() {
        at_ += (*at_ == '\r' && at_ + 1 < end_ && at_[1] == '\n') ? 2 : 1;
        closeRow();
        firstRow_ = false;
        if (end_ - at_ == 1 && *at_ == END_OF_FILE_MARK) {   // a DOS file's end mark follows the last row
            out_.put(*at_++);
        } else if (at_ < end_) {
            openRow();
        }
    }

    // From the opening quote to the closing one, or to the end of the text when there is none.
    void quotedField() {
        const char* from = at_ + 1;
        const char* const end = end_;
        char* to = out_.cursor();
        for (;;) {
            while (from < end && *from != '"') *to++ = *from++;   // quoted fields are short
            if (from == end) break;
            ++from;
            if (from == end || *from != '"') break;
            *to++ = '"';   // "" stands for one quote
            ++from;
        }
        at_ = from;
        out_.cursor() = to;
        fieldStart_ = false;
    }

    const char* at_;
    const char* end_;
    char delimiter_;
    bool rowHeadings_, columnHeadings_;
    std::array<Piece, 8> pieces_{};
    std::array<std::string, 4> cellBreakTexts_;
    std::array<Piece, 4> cellBreaks_{};
    std::array<bool, 256> special_{};
    std::array<std::uint64_t, 4> patterns_{};
    Output out_;
    bool firstRow_ = true;
    bool firstCell_ = true;
    bool rowOpen_ = false;
    bool fieldStart_ = true;
};

}   // namespace

std::string DelimitedToTable(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                             const TableTags& tags) {
    return TableWriter(text, delimiter, firstRowHeadings, firstColumnHeadings, tags).write();
}

}   // namespace document
