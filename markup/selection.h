// The selection primitives: every markup operation reads and writes the document through these.
#pragma once

#include <string>
#include <string_view>

#include "platform/edit_control.h"

namespace markup {

// What an operation did. Commands ignore it; Refused lets a command of several writes take the
// earlier ones back.
enum class Outcome {
    Done,
    Warned,      // stopped at the select-text warning, or went on after it
    Cancelled,   // the user cancelled a dialog; nothing changed
    Refused,     // the edit control did not take the text (out of space); nothing changed
};

struct SelectionSpan {
    int span = 1;   // end - start + 1, so 1 means that nothing is selected
    int start = 0;
    int end = 0;   // one past the last selected byte
    bool selected() const { return span != 1; }
};

SelectionSpan GetSelectionSpan(const platform::EditControl& edit);
// The control's whole text.
std::string DocumentText(const platform::EditControl& edit);
// The selected text; empty when nothing is selected.
std::string CopySelectedText(const platform::EditControl& edit, const SelectionSpan& selection);

// The selected text between before and after.
std::string SurroundSelectedText(const platform::EditControl& edit, const SelectionSpan& selection,
                                 std::string_view before, std::string_view after);

// start == end places the caret; the control brings the selection into view.
void SetSelection(platform::EditControl& edit, int start, int end);

// Inserts in front of the selection and selects the text together with the old selection; with
// nothing selected the caret ends after the text. InsertCased applies the tag case first.
Outcome InsertCased(platform::EditControl& edit, std::string_view text);
Outcome InsertPlain(platform::EditControl& edit, std::string_view text);
// The word with one space on either side, through InsertCased.
Outcome InsertSpaced(platform::EditControl& edit, std::string_view word);

// The write of every wrap: the construct replaces the selection and is selected whole.
Outcome ReplaceAndSelect(platform::EditControl& edit, const SelectionSpan& selection, std::string_view construct);
// The construct replaces the selection; the caret ends after it.
Outcome ReplaceSelection(platform::EditControl& edit, std::string_view text);

// Nothing selected while WarningSelectArea is on: the wraps show the warning and stop.
bool WarnsForEmptySelection(const SelectionSpan& selection);
// The select-text warning; returns Warned.
Outcome SelectTextWarning();

}   // namespace markup
