// Delimited text to table, in one pass over the text.
#include "document/delimited_table.h"

namespace document {
namespace {

constexpr char END_OF_FILE_MARK = '\x1A';

enum Tag { TABLE, TABLE_END, ROW, ROW_END, HEADING, HEADING_END, DATA, DATA_END };

class TableWriter {
public:
    TableWriter(std::string_view text, char delimiter, bool firstRowHeadings, bool firstColumnHeadings,
                const TableTags& tags)
        : text_(text),
          delimiter_(delimiter),
          rowHeadings_(firstRowHeadings),
          columnHeadings_(firstColumnHeadings),
          tags_(tags) {
        out_.reserve(text.size() * 2 + 64);
    }

    std::string write() {
        out_.append(tags_[TABLE]).append("\r\n");
        openRow();
        while (at_ < text_.size()) step();
        if (rowOpen_) closeRow();
        out_.append(tags_[TABLE_END]);
        return std::move(out_);
    }

private:
    bool headingCell() const { return (firstRow_ && rowHeadings_) || (firstCell_ && columnHeadings_); }
    void openCell() {
        out_.append(tags_[headingCell() ? HEADING : DATA]);
        fieldStart_ = true;
    }
    void closeCell() { out_.append(tags_[headingCell() ? HEADING_END : DATA_END]); }
    void openRow() {
        out_.append(tags_[ROW]);
        firstCell_ = true;
        rowOpen_ = true;
        openCell();
    }
    void closeRow() {
        closeCell();
        out_.append(tags_[ROW_END]).append("\r\n");
        rowOpen_ = false;
    }
    bool lineEndAt(std::size_t i) const { return i < text_.size() && (text_[i] == '\r' || text_[i] == '\n'); }

    void step() {
        const char c = text_[at_];
        if (c == '"' && fieldStart_ && delimiter_ == COMMA_DELIMITER) return quotedField();
        fieldStart_ = false;
        if (lineEndAt(at_)) return lineEnd();
        ++at_;
        if (c != delimiter_) {
            out_ += c;
        } else if (at_ < text_.size() && !lineEndAt(at_)) {   // a delimiter at a line's end makes no cell
            closeCell();
            firstCell_ = false;
            openCell();
        }
    }

    void lineEnd() {
        at_ += text_.compare(at_, 2, "\r\n") == 0 ? 2 : 1;
        closeRow();
        firstRow_ = false;
        const std::size_t left = text_.size() - at_;
        if (left == 1 && text_[at_] == END_OF_FILE_MARK) {   // a DOS file's end mark follows the last row
            out_ += text_[at_++];
        } else if (left > 0) {
            openRow();
        }
    }

    // From the opening quote to the closing one, or to the end of the text when there is none.
    void quotedField() {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                out_ += c;
            } else if (at_ < text_.size() && text_[at_] == '"') {
                out_ += '"';
                ++at_;
            } else {
                break;
            }
        }
        fieldStart_ = false;
    }

    std::string_view text_;
    char delimiter_;
    bool rowHeadings_, columnHeadings_;
    const TableTags& tags_;
    std::string out_;
    std::size_t at_ = 0;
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
