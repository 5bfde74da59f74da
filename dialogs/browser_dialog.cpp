// The browsers setup dialog. With no browser added yet, the list also offers the browsers found
// on the machine; an offer is written nowhere until the user adds it or makes it the default.
#include "dialogs/browser_dialog.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/decimal.h"
#include "base/dialog_value.h"
#include "base/message_boxes.h"
#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "platform/program_start.h"
#include "resources/browser_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Fills the browser list from the choices handed in, then answers the dialog's buttons. Additions
// and a new default go straight out through writes_, while the reload number stays in its field
// until OK reads it into reloadNumber_ for the caller to fetch. The table of radio buttons
// supplies the numbers that chooseRadio puts into that field.
struct KnownBrowser {
    int radio;
    const char* reloadNumber;   // nullptr: the number stays as it is
};

constexpr std::array<KnownBrowser, 4> KNOWN_BROWSERS{{
    {IDC_BROWSER_NETSCAPE, "32782"},
    {IDC_BROWSER_EXPLORER, "27"},
    {IDC_BROWSER_MOSAIC, "32794"},
    {IDC_BROWSER_OTHER, nullptr},
}};

constexpr const char* NOT_A_PROGRAM = "%s is not a program that can be started.";

}   // namespace

void BrowserDlgProc::onInit(DialogHost& host) {
    host.listClear(IDC_BROWSER_LIST);
    for (const std::string& browser : choices_.added) host.listInsert(IDC_BROWSER_LIST, 0, browser);
    if (choices_.added.empty())
        for (const std::string& browser : choices_.installed) host.listAdd(IDC_BROWSER_LIST, browser);
    if (!choices_.defaultBrowser.empty()) host.setItemText(IDC_BROWSER_DEFAULT, choices_.defaultBrowser);
    if (!choices_.reloadId.empty()) {
        // The stored id is cut to 16 bits, so 65563 would show as 27.
        const auto number = static_cast<std::uint16_t>(base::DecimalValue(choices_.reloadId));
        host.setItemText(IDC_BROWSER_RELOAD_VALUE, std::to_string(number));
    }
    // Must stay a button without a number of its own: another one would overwrite the stored
    // number put into the field just above.
    chooseRadio(host, IDC_BROWSER_OTHER);
}

void BrowserDlgProc::chooseRadio(DialogHost& host, int id) {
    for (const KnownBrowser& known : KNOWN_BROWSERS) {
        host.setChecked(known.radio, known.radio == id);
        // Choosing Explorer puts 27 into the field; choosing Other leaves whatever stands there,
        // so the user can type a number.
        if (known.radio == id && known.reloadNumber) host.setItemText(IDC_BROWSER_RELOAD_VALUE, known.reloadNumber);
    }
}

void BrowserDlgProc::addBrowser(DialogHost& host) {
    const auto chosen = document::ChooseBrowseFile(document::BROWSE_FILTER_PROGRAMS);
    if (!chosen) return;
    // Checked before the list and the stored settings are touched, so a refused file changes
    // neither.
    if (!platform::IsStartableProgram(*chosen)) {
        base::WarnBox(NOT_A_PROGRAM, *chosen);
        return;
    }
    host.listInsert(IDC_BROWSER_LIST, 0, *chosen);
    writes_.addBrowser(*chosen);
}

void BrowserDlgProc::setDefault(DialogHost& host) {
    const int selected = host.listSelection(IDC_BROWSER_LIST);
    // A negative index means that no line is selected, and the default then stays as it is.
    if (selected < 0) return;
    const std::string browser = host.listItem(IDC_BROWSER_LIST, selected);
    if (browser.empty()) return;
    host.setItemText(IDC_BROWSER_DEFAULT, browser);
    writes_.setDefaultBrowser(browser);
}

void BrowserDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_BROWSER_NETSCAPE:
    case IDC_BROWSER_EXPLORER:
    case IDC_BROWSER_MOSAIC:
    case IDC_BROWSER_OTHER: chooseRadio(host, id); break;
    case IDC_BROWSER_ADD: addBrowser(host); break;
    case IDC_BROWSER_SET_DEFAULT: setDefault(host); break;
    case platform::IDOK: {
        const auto number =
            base::ReadDialogNumber(host.itemText(IDC_BROWSER_RELOAD_VALUE), base::NumberField::Unsigned);
        reloadNumber_ = static_cast<unsigned>(number.value_or(0));
        host.end(1);
        break;
    }
    // Leaves reloadNumber_ at 0, which OK can give too, so the caller has to tell them apart by
    // the dialog's result.
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
