// The link and anchor-name dialogs' procedures.
#include "dialogs/link_dialogs.h"

#include "base/dialog_value.h"
#include "dialogs/dialog_history.h"
#include "dialogs/field_value.h"
#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "resources/link_templates.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Offered exactly as written, three slashes where shown.
constexpr const char* URL_SCHEMES[] = {"http://",  "ftp://",   "mailto:",  "https:///", "javascript:", "gopher://",
                                       "file:///", "news:///", "nntp:///", "wais:///",  "telnet:///",  "x-exec:///"};

// Reads the list's own selection, so onInit has to select an item before it calls this.
std::string currentItem(const DialogHost& host) {
    return host.listItem(IDC_LINK_HISTORY, host.listSelection(IDC_LINK_HISTORY));
}

}   // namespace

// Clears the list first, so a derived dialog adds its own items after this call. history_ is the
// list name its constructor passed.
void LinkDlgProc::listHistory(DialogHost& host) const {
    host.listClear(IDC_LINK_HISTORY);
    for (const std::string& earlier : ReadDialogHistory(history_)) host.listAdd(IDC_LINK_HISTORY, earlier);
}

void LinkDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_LINK_HISTORY: host.setItemText(IDC_LINK_VALUE, currentItem(host)); break;
    case IDC_LINK_BROWSE:
        if (const auto link = document::ChooseFileLink(document::BROWSE_FILTER_HTML))
            PutIntoField(host, IDC_LINK_VALUE, *link);
        break;
    case platform::IDOK:
        // The cut text is what both value() and the history receive; Cancel touches neither.
        value_ = base::CutDialogValue(host.itemText(IDC_LINK_VALUE));
        PushDialogHistory(value_, history_);
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

void AHrefDlgProc::onInit(DialogHost& host) {
    listHistory(host);
    for (const char* scheme : URL_SCHEMES) host.listAdd(IDC_LINK_HISTORY, scheme);
    host.listSetSelection(IDC_LINK_HISTORY, 0);
    PutIntoField(host, IDC_LINK_VALUE, currentItem(host));
}

void ANameDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_LINK_VALUE, proposed_);
    listHistory(host);
    host.listSetSelection(IDC_LINK_HISTORY, 0);
    // Written again after the selection, so the field ends with the proposed name whatever
    // selecting an item did to it.
    PutIntoField(host, IDC_LINK_VALUE, proposed_);
}

}   // namespace dialogs
