// The owner details dialog's procedure.
#include "dialogs/owner_details_dialog.h"

#include "base/app_state.h"
#include "base/decimal.h"
#include "base/dialog_value.h"
#include "document/date_text.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "resources/owner_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Fills a signature form from the settings file and hands its contents out on request. The two
// choices live in credit_ and date_, which only choose changes, together with the box and its
// edit. Insert and Set Defaults both take the texts through the same cutting helper and the
// choices from those members, so they see the same values.
constexpr const char* OWNER_DETAILS = "Owner Details";
constexpr std::size_t DATE_LENGTH = 10;   // "Fri Jan 05"

// The keys and the edits they fill, in the order Set Defaults writes them.
struct StoredField {
    const char* key;
    int id;
};
constexpr StoredField STORED_FIELDS[] = {
    {"Text1", IDC_OWNER_TEXT1}, {"Text2", IDC_OWNER_CREDIT_TEXT}, {"Text3", IDC_OWNER_DATE_LEAD},
    {"Name", IDC_OWNER_NAME},   {"Email", IDC_OWNER_EMAIL},       {"URL", IDC_OWNER_URL},
};

// A missing key yields the empty default, so its edit starts out empty.
std::string stored(const char* key) {
    return base::CutDialogValue(platform::GetPrivateProfileString(OWNER_DETAILS, key, "", base::app().settingsPath),
                                base::OWNER_FIELD_LENGTH);
}

// Set Defaults writes 1 or 0, but a stored number other than 0 also counts as on.
bool storedChoice(const char* key) {
    return base::DecimalValue(platform::GetPrivateProfileString(OWNER_DETAILS, key, "", base::app().settingsPath, 4)) !=
           0;
}

std::string field(const DialogHost& host, int id) {
    return base::CutDialogValue(host.itemText(id), base::OWNER_FIELD_LENGTH);
}

}   // namespace

void OwnerDetailDlgProc::onInit(DialogHost& host) {
    dateText_ = document::CurrentDateText().substr(0, DATE_LENGTH);
    for (const StoredField& f : STORED_FIELDS) host.setItemText(f.id, stored(f.key));
    host.setItemText(IDC_OWNER_DATE_TEXT, dateText_);
    choose(host, IDC_OWNER_CREDIT, storedChoice("Marquill"));
    choose(host, IDC_OWNER_DATE, storedChoice("Date"));
}

// A choice ticks its box and enables the edit that belongs to it.
void OwnerDetailDlgProc::choose(DialogHost& host, int box, bool on) {
    host.setChecked(box, on);
    // An id other than the credit box is treated as the date box, so callers pass one of these
    // two.
    if (box == IDC_OWNER_CREDIT) {
        credit_ = on;
        host.enableItem(IDC_OWNER_CREDIT_TEXT, on);
    } else {
        date_ = on;
        host.enableItem(IDC_OWNER_DATE_LEAD, on);
    }
}

markup::OwnerDetails OwnerDetailDlgProc::fields(const DialogHost& host) const {
    // The order must match the members of OwnerDetails: the texts share one type, so two swapped
    // lines would still compile.
    return {field(host, IDC_OWNER_TEXT1),
            field(host, IDC_OWNER_NAME),
            field(host, IDC_OWNER_EMAIL),
            field(host, IDC_OWNER_URL),
            field(host, IDC_OWNER_CREDIT_TEXT),
            field(host, IDC_OWNER_DATE_LEAD),
            credit_,
            date_,
            dateText_};
}

void OwnerDetailDlgProc::setDefaults(const DialogHost& host) const {
    const std::string& settings = base::app().settingsPath;
    // The table that onInit reads from, so each text returns to the edit it came from.
    for (const StoredField& f : STORED_FIELDS)
        platform::WritePrivateProfileString(OWNER_DETAILS, f.key, field(host, f.id), settings);
    platform::WritePrivateProfileString(OWNER_DETAILS, "Marquill", credit_ ? "1" : "0", settings);
    platform::WritePrivateProfileString(OWNER_DETAILS, "Date", date_ ? "1" : "0", settings);
}

void OwnerDetailDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    // The new state comes from flipping the member, not from the box's mark, so it holds whether
    // or not the box ticks itself.
    case IDC_OWNER_CREDIT: choose(host, id, !credit_); break;
    case IDC_OWNER_DATE: choose(host, id, !date_); break;
    // Calling an empty std::function throws, so the constructor must be given a callable.
    case IDC_OWNER_INSERT: insert_(fields(host)); break;
    case IDC_OWNER_SET_DEFAULTS: setDefaults(host); break;
    case platform::IDOK: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
