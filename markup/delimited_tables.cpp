// Tables from delimited files: choosing the file, the heading options, the insertion.
#include "markup/delimited_tables.h"

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "base/size_rule.h"
#include "document/document_file.h"
#include "document/file_dialogs.h"
#include "markup/prompts.h"
#include "markup/tag_case.h"
#include "platform/profile.h"

namespace markup {
namespace {

// "All Files  (*.*)" in the open dialog's list.
constexpr int OPEN_FILTER_ALL_FILES = 3;

}   // namespace

// The tag texts are ASCII: either encoding gives the same case.
document::TableTags CasedTableTags() {
    document::TableTags tags;
    // The slots of TableTags and TABLE_TAG_TEXTS match by index, so the order must be the same in
    // both.
    for (std::size_t i = 0; i < tags.size(); ++i)
        tags[i] = ApplyTagCase(document::TABLE_TAG_TEXTS[i], TextEncoding::Ansi);
    return tags;
}

bool InsertTableFromFile(platform::EditControl& edit, const std::string& path, char delimiter, bool firstRowHeadings,
                         bool firstColumnHeadings, document::CellText cells) {
    const auto bytes = document::ReadDocumentFile(path);
    if (!bytes) return false;
    // Widened to 64 bits before adding, so that two large sizes cannot overflow. The selected text
    // counts in full, because the table goes in before it and replaces nothing.
    const std::int64_t together = static_cast<std::int64_t>(bytes->size()) + edit.length();
    if (together > base::sizeRule().documentAtMost) {
        base::ShowFileTooLarge(path, together);
        return false;
    }
    const SelectionSpan selection = GetSelectionSpan(edit);
    // Collapsing the selection to its start turns the replacement below into a plain insertion;
    // otherwise the selected text would be overwritten.
    SetSelection(edit, selection.start, selection.start);
    const std::string table =
        document::DelimitedToTable(*bytes, delimiter, firstRowHeadings, firstColumnHeadings, CasedTableTags(), cells);
    if (ReplaceSelection(edit, table) == Outcome::Refused) {
        // A refused insertion would otherwise leave the user with the collapsed caret in place of
        // the selection.
        SetSelection(edit, selection.start, selection.end);
        return false;
    }
    return true;
}

bool InsertDelimitedTable(platform::EditControl& edit, const std::string& path, char delimiter) {
    const auto options = prompts().tableOptions();
    // False here would make DelimitedTableCommand warn of a failed translation, so a cancelled
    // options prompt ends as Done, while a cancelled file dialog ends as Cancelled.
    if (!options) return true;
    return InsertTableFromFile(edit, path, delimiter, options->firstRow, options->firstColumn, options->cells);
}

Outcome DelimitedTableCommand(platform::EditControl& edit, char delimiter) {
    base::AppState& s = base::app();
    s.lastDirectory = platform::GetPrivateProfileString("General", "OpenPath", "", s.settingsPath);
    // Emptied before the dialog opens, so that after a cancel the shared state does not still name
    // the file picked last time.
    s.pickedPath.clear();
    s.pickedTitle.clear();
    const auto chosen = document::ChooseOpenFile(s.lastDirectory, OPEN_FILTER_ALL_FILES);
    if (!chosen) return Outcome::Cancelled;
    s.pickedPath = chosen->path;
    s.pickedTitle = chosen->title;
    if (InsertDelimitedTable(edit, s.pickedPath, delimiter)) return Outcome::Done;
    base::WarnBox("Could not translate file %s!", s.pickedTitle);
    return Outcome::Refused;
}

}   // namespace markup
