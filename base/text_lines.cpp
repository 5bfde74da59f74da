// Line arithmetic shared by both edit-control backends.
#include "base/text_lines.h"

namespace base {

// Finds lines by scanning from the front of the text, with no index kept, so a call costs more the
// further it has to look. The loops below pair lineEndOf with lineEndLength and step over both; a
// length of 0 means the text has ended.
int lineEndOf(std::string_view text, int lineStart) {
    const int n = static_cast<int>(text.size());
    int i = lineStart;
    while (i < n && text[i] != '\r' && text[i] != '\n') ++i;
    return i;
}

int lineEndLength(std::string_view text, int lineEnd) {
    const int n = static_cast<int>(text.size());
    if (lineEnd >= n) return 0;
    if (text[lineEnd] == '\r' && lineEnd + 1 < n && text[lineEnd + 1] == '\n') return 2;
    return 1;
}

// A line end at the very end opens one more, empty line: "a\n" counts 2, an empty text 1.
int lineCountOf(std::string_view text) {
    int count = 1;
    for (int start = 0;;) {
        const int end = lineEndOf(text, start);
        const int eol = lineEndLength(text, end);
        if (eol == 0) return count;
        start = end + eol;
        ++count;
    }
}

int lineStartOf(std::string_view text, int line) {
    if (line < 0) return -1;
    int start = 0;
    for (int i = 0; i < line; ++i) {
        const int end = lineEndOf(text, start);
        const int eol = lineEndLength(text, end);
        if (eol == 0) return -1;
        start = end + eol;
    }
    return start;
}

int lineOfOffset(std::string_view text, int offset) {
    int line = 0;
    for (int start = 0;;) {
        const int end = lineEndOf(text, start);
        const int eol = lineEndLength(text, end);
        if (eol == 0 || offset < end + eol) return line;
        start = end + eol;
        ++line;
    }
}

}   // namespace base
