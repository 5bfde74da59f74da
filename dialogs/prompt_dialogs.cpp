// The prompt dialogs' procedures.
#include "dialogs/prompt_dialogs.h"

#include <cstdint>

#include "base/dialog_value.h"
#include "dialogs/dialog_history.h"
#include "dialogs/field_value.h"
#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/prompt_templates.h"

namespace dialogs {

using namespace base;

using namespace resources;
using platform::DialogHost;

namespace {

// Runs three small question dialogs on one pattern: opening puts the caption or the present values
// into the controls, OK reads the fields into members and ends with 1, and Cancel ends with 0 and
// leaves the members alone. The text prompt also proposes and records earlier answers; the other
// two keep no history.
constexpr const char* TEXT_HISTORY = "TEXT";

}   // namespace

void GetTextDlgProc::onInit(DialogHost& host) {
    host.setCaption(caption_);
    // The button is only shown here, not hidden, so without the request it stays as the template
    // has it.
    if (browse_ == markup::Browse::Shown) host.showItem(IDC_PROMPT_BROWSE, true);
    host.listClear(IDC_PROMPT_HISTORY);
    for (const std::string& earlier : ReadDialogHistory(TEXT_HISTORY)) host.listAdd(IDC_PROMPT_HISTORY, earlier);
    host.listSetSelection(IDC_PROMPT_HISTORY, 0);
    const std::string proposed = host.listItem(IDC_PROMPT_HISTORY, host.listSelection(IDC_PROMPT_HISTORY));
    host.setItemText(IDC_PROMPT_TEXT, proposed);
    // Selects the whole proposal so that typing replaces it: "logo.gif" is selected from 0 to 8.
    host.selectEditText(IDC_PROMPT_TEXT, 0, static_cast<int>(proposed.size()));
}

void GetTextDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_PROMPT_HISTORY:
        host.setItemText(IDC_PROMPT_TEXT, host.listItem(IDC_PROMPT_HISTORY, host.listSelection(IDC_PROMPT_HISTORY)));
        break;
    case IDC_PROMPT_BROWSE:
        if (const auto link = document::ChooseFileLink(document::BROWSE_FILTER_ALL))
            PutIntoField(host, IDC_PROMPT_TEXT, *link);
        break;
    case platform::IDOK:
        answer_ = CutDialogValue(host.itemText(IDC_PROMPT_TEXT));
        // The history gets the cut answer, the same text that answer() returns.
        PushDialogHistory(answer_, TEXT_HISTORY);
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

void GetNoDlgProc::onInit(DialogHost& host) {
    host.setCaption(caption_);
    // Starts empty, so OK without typing gives 0.
    host.setItemText(IDC_PROMPT_NUMBER, "");
}

void GetNoDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDOK) {
        const auto number = ReadDialogNumber(host.itemText(IDC_PROMPT_NUMBER), NumberField::Unsigned);
        number_ = static_cast<std::uint16_t>(number.value_or(0));
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

// name_ and value_ are both proposal and result, so after Cancel the accessors still return what
// the constructor was given.
void NameValDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_PARAM_NAME, name_);
    host.setItemText(IDC_PARAM_VALUE, value_);
}

void NameValDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDOK) {
        name_ = CutDialogValue(host.itemText(IDC_PARAM_NAME));
        value_ = CutDialogValue(host.itemText(IDC_PARAM_VALUE));
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

}   // namespace dialogs
