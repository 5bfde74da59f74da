// Line ends kept from loading to saving.
#include "document/line_ends.h"

namespace document {

base::LineEnds LineEndsOf(std::string_view fileBytes) {
    // One CR anywhere is enough for CrLf, and so is a text with no line end: "a\nb" gives Lf,
    // "a\r\nb\nc" gives CrLf.
    const bool hasLf = fileBytes.find('\n') != std::string_view::npos;
    const bool hasCr = fileBytes.find('\r') != std::string_view::npos;
    return hasLf && !hasCr ? base::LineEnds::Lf : base::LineEnds::CrLf;
}

std::string WithLineEnds(std::string text, base::LineEnds ends) {
    if (ends != base::LineEnds::Lf) return text;
    // Compacts in place: kept never passes i, so no unread character is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

}   // namespace document
