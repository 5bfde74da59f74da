// The selection primitives and the placement rules of insertions.
#include "markup/selection.h"

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "markup/tag_case.h"

namespace markup {

using platform::EditControl;

SelectionSpan GetSelectionSpan(const EditControl& edit) {
    const platform::Selection s = edit.selection();
    return {s.end - s.start + 1, s.start, s.end};
}

std::string DocumentText(const EditControl& edit) { return edit.text(); }

std::string CopySelectedText(const EditControl& edit, const SelectionSpan& selection) {
    return edit.textRange(selection.start, selection.end);
}

std::string SurroundSelectedText(const EditControl& edit, const SelectionSpan& selection, std::string_view before,
                                 std::string_view after) {
    std::string text;
    text.reserve(before.size() + static_cast<std::size_t>(selection.end - selection.start) + after.size());
    text.append(before).append(CopySelectedText(edit, selection)).append(after);
    return text;
}

void SetSelection(EditControl& edit, int start, int end) { edit.setSelection(start, end); }

Outcome InsertPlain(EditControl& edit, std::string_view text) {
    const SelectionSpan s = GetSelectionSpan(edit);
    if (s.selected()) SetSelection(edit, s.start, s.start);
    if (!edit.replaceSelection(text)) {
        SetSelection(edit, s.start, s.end);
        return Outcome::Refused;
    }
    if (s.selected()) SetSelection(edit, s.start, s.end + static_cast<int>(text.size()));
    return Outcome::Done;
}

Outcome InsertCased(EditControl& edit, std::string_view text) {
    return InsertPlain(edit, ApplyTagCase(text, EncodingOf(edit)));
}

Outcome InsertSpaced(EditControl& edit, std::string_view word) {
    return InsertCased(edit, " " + std::string(word) + " ");
}

Outcome ReplaceAndSelect(EditControl& edit, const SelectionSpan& selection, std::string_view construct) {
    if (!edit.replaceSelection(construct)) return Outcome::Refused;
    SetSelection(edit, selection.start, selection.start + static_cast<int>(construct.size()));
    return Outcome::Done;
}

Outcome ReplaceSelection(EditControl& edit, std::string_view text) {
    return edit.replaceSelection(text) ? Outcome::Done : Outcome::Refused;
}

bool WarnsForEmptySelection(const SelectionSpan& selection) {
    return !selection.selected() && base::app().options.WarningSelectArea != 0;
}

Outcome SelectTextWarning() {
    base::ShowSelectTextWarning();
    return Outcome::Warned;
}

}   // namespace markup
