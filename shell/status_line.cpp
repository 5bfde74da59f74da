// The status bar's texts, computed from the edit control and the document's state.
#include "shell/status_line.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "markup/page_tree.h"

namespace shell {
namespace {

// Characters, not bytes: in a UTF-8 document a sequence counts once.
int charactersIn(std::string_view bytes, bool utf8) {
    if (!utf8) return static_cast<int>(bytes.size());
    return static_cast<int>(std::count_if(bytes.begin(), bytes.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A modified document whose recovery copy could not be written is said to be at risk.
std::string modifiedText(const base::AppState& state) {
    if (!state.modified) return {};
    return state.recovery.failing ? "Modified, no recovery copy" : "Modified";
}

}   // namespace

platform::StatusLine StatusLineOf(const platform::EditControl& edit, const base::AppState& state) {
    const int caret = edit.caret();
    const int line = edit.lineFromOffset(caret);
    const bool utf8 = edit.isUtf8();
    const int column = charactersIn(edit.textRange(edit.lineIndex(line), caret), utf8) + 1;
    return {"Line " + std::to_string(line + 1) + ", Column " + std::to_string(column), utf8 ? "UTF-8" : "Windows-1252",
            state.lineEnds == base::LineEnds::Lf ? "LF" : "CR LF", modifiedText(state),
            markup::pageTree().pathAt(caret)};
}

void UpdateStatusLine() {
    const base::AppState& s = base::app();
    if (!s.StatusBar || !s.mainWindow || !s.editWindow) return;
    s.mainWindow->setStatusLine(StatusLineOf(*s.editWindow, s));
}

}   // namespace shell
