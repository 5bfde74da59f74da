// The page check through HTML Tidy: its findings on the page's own bytes, what the page links
// to, and Tidy Page's cleaned text. The one place that calls libtidy.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace document {

enum class FindingLevel { Error, Warning, Note };   // Note: tidy's access notes and our own notes

struct Finding {
    FindingLevel level = FindingLevel::Warning;
    int line = 0, column = 0;   // from 1, as tidy counts them (a tab to the next stop of 8); 0: no place
    std::string message;
    bool operator==(const Finding&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Finding& finding);

struct CheckSettings {
    bool utf8 = true;   // the page's encoding; Windows-1252 when false
    bool accessChecks = false;
};

// What the page refers to, as tidy parsed it; values in UTF-8.
struct PageReference {
    enum class Kind { Link, Source, Picture } kind = Kind::Link;   // HREF; SRC; IMG SRC with its size
    std::string target;
    int line = 0, column = 0;
    std::optional<int> width, height;   // an IMG's WIDTH and HEIGHT when they are plain numbers
};

struct TidyReport {
    std::vector<Finding> findings;           // exactly what `tidy -q -e` prints, in its order
    std::vector<PageReference> references;   // in document order
    std::vector<std::string> anchors;        // every NAME and id in the page
};

[[nodiscard]] TidyReport RunTidy(std::string_view page, const CheckSettings& settings);

// The names of the anchors a page holds (NAME and id values), for links into it.
[[nodiscard]] std::vector<std::string> AnchorsOf(std::string_view page, bool utf8);

enum class TagCase { Upper, Lower };

// Tidy's cleaned page, indented as `tidy -i` does, without tidy's mark, in the page's encoding
// with CR LF line ends; none when tidy finds errors it cannot repair.
[[nodiscard]] std::optional<std::string> TidyText(std::string_view page, const CheckSettings& settings,
                                                  TagCase tagCase);

// Walks one line's bytes to the characters at tidy's columns, asked in increasing order, so the
// places of many findings on one long line cost one walk.
class ColumnCursor {
public:
    ColumnCursor(std::string_view line, bool utf8) : line_(line), utf8_(utf8) {}
    // The byte offset of the character at the column (from 1); the line's end beyond it.
    [[nodiscard]] std::size_t advanceTo(int column);

private:
    std::string_view line_;
    bool utf8_;
    std::size_t at_ = 0;
    int column_ = 1;
};

// The byte offset, within one line's bytes, of the character at tidy's column.
[[nodiscard]] std::size_t ColumnOffset(std::string_view line, int column, bool utf8);

}   // namespace document
