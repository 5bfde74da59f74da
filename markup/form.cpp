// The FORM element with its method and action.
#include "markup/form.h"

#include <string>

#include "base/message_box.h"
#include "markup/attribute_value.h"
#include "markup/prompts.h"

namespace markup {

Outcome InsertForm(platform::EditControl& edit) {
    const SelectionSpan selection = GetSelectionSpan(edit);
    if (!selection.selected()) {
        base::MessageBox(SELECT_FORM_TEXT, "Please can you...", base::MB_OK);
        return Outcome::Warned;
    }
    const auto answer = prompts().form();
    if (!answer) return Outcome::Cancelled;
    // The GET form has two blanks before ACTION.
    const std::string opening =
        answer->method == FormMethod::Get ? "<FORM METHOD=\"GET\"  ACTION=\"" : "<FORM METHOD=\"POST\" ACTION=\"";
    const std::string form = opening + QuotedValue(InDocumentEncoding(edit, answer->action)) + "\">" +
                             CopySelectedText(edit, selection) + "</FORM>";
    return ReplaceAndSelect(edit, selection, form);
}

}   // namespace markup
