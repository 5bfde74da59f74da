// The form dialog's procedure.
#include "dialogs/form_dialog.h"

#include "base/dialog_value.h"
#include "dialogs/dialog_history.h"
#include "dialogs/field_value.h"
#include "platform/messages.h"
#include "resources/form_template.h"

namespace dialogs {

using namespace resources;
using markup::FormMethod;
using platform::DialogHost;

namespace {
// Collects a form's action and method, offering earlier actions from the history. The method is
// kept in answer_ as soon as a button is chosen, but the action is read from its field on OK, then
// pushed to the history before the dialog closes.
constexpr const char* FORM = "FORM";
}   // namespace

void FormsDlgProc::onInit(DialogHost& host) {
    host.listClear(IDC_FORM_HISTORY);
    for (const std::string& earlier : ReadDialogHistory(FORM)) host.listAdd(IDC_FORM_HISTORY, earlier);
    host.listSetSelection(IDC_FORM_HISTORY, 0);
    // Starts with the top entry of the history selected in the field, so typing replaces it.
    PutIntoField(host, IDC_FORM_ACTION, host.listItem(IDC_FORM_HISTORY, host.listSelection(IDC_FORM_HISTORY)));
    choose(host, FormMethod::Post);
}

void FormsDlgProc::choose(DialogHost& host, FormMethod method) {
    // Set together with both buttons, so that answer_ and the screen cannot disagree.
    answer_.method = method;
    host.setChecked(IDC_FORM_POST, method == FormMethod::Post);
    host.setChecked(IDC_FORM_GET, method == FormMethod::Get);
}

void FormsDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_FORM_POST: choose(host, FormMethod::Post); break;
    case IDC_FORM_GET: choose(host, FormMethod::Get); break;
    case IDC_FORM_HISTORY:
        host.setItemText(IDC_FORM_ACTION, host.listItem(IDC_FORM_HISTORY, host.listSelection(IDC_FORM_HISTORY)));
        break;
    case platform::IDOK:
        // The cut value is both the answer and what the history gets.
        answer_.action = base::CutDialogValue(host.itemText(IDC_FORM_ACTION));
        PushDialogHistory(answer_.action, FORM);
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
