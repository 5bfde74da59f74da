// The heading-range dialog.
#include "dialogs/heading_dialog.h"

#include "base/dialog_value.h"
#include "platform/messages.h"
#include "resources/heading_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Lets the user take all heading levels or a from-to pair. Opening and a click on either choice go
// through one helper, so the two marks and the enabled state of the level fields change together;
// OK then reads the mark to decide where the range comes from.
void chooseAll(DialogHost& host, bool all) {
    host.setChecked(IDC_HEADING_ALL, all);
    host.setChecked(IDC_HEADING_SPECIFIC, !all);
    host.enableItem(IDC_HEADING_FROM, !all);
    host.enableItem(IDC_HEADING_TO, !all);
}

std::uint16_t level(const DialogHost& host, int id) {
    return static_cast<std::uint16_t>(
        base::ReadDialogNumber(host.itemText(id), base::NumberField::Unsigned).value_or(0));
}

}   // namespace

void HeadingDlgProc::onInit(DialogHost& host) { chooseAll(host, true); }

void HeadingDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_HEADING_ALL: chooseAll(host, true); break;
    case IDC_HEADING_SPECIFIC: chooseAll(host, false); break;
    case platform::IDOK:
        // With All marked the range is 1 to 6 and the text in the disabled fields is ignored; with
        // Specific, fields of 2 and 4 give {2, 4}.
        range_ = host.isChecked(IDC_HEADING_ALL)
                     ? markup::HeadingRange{1, 6}
                     : markup::HeadingRange{level(host, IDC_HEADING_FROM), level(host, IDC_HEADING_TO)};
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
