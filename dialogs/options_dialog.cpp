// The options dialog.
#include "dialogs/options_dialog.h"

#include <cstdint>
#include <string>

#include "base/dialog_value.h"
#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/options_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Moves the options into the dialog's controls and back. Tag case and log choice are tracked in
// members as clicks arrive, while the check boxes, the block count and the log path stay in the
// controls until accept reads them. The two log helpers keep marks, enabled fields and logChoice_
// in step, both at opening and on a click.
constexpr int SOUND_FILES_FILTER = 5;

// The check boxes and the options they stand for.
struct OptionBox {
    int id;
    // A pointer to member lets one table row serve both directions: onInit reads the option
    // through it and accept writes it, so a further check box needs just a row.
    int base::Options::*option;
};
constexpr OptionBox OPTION_BOXES[] = {
    {IDC_BACKUP, &base::Options::Backup},
    {IDC_RELOAD, &base::Options::Reload},
    {IDC_WARNING_SELECT, &base::Options::WarningSelectArea},
    {IDC_TOOLBAR_SHOW, &base::Options::ToolbarView},
    {IDC_TOOLBAR_VERTICAL, &base::Options::ToolbarVert},
    {IDC_DELETE_HTML3, &base::Options::HTML3Menu},
    {IDC_DELETE_NETSCAPE, &base::Options::Net2Menu},
    {IDC_DELETE_MSIE, &base::Options::MSIEMenu},
    {IDC_DELETE_JAVA, &base::Options::JavaMenu},
    {IDC_LARGE_PAGES, &base::Options::LargePages},
    {IDC_RECOVERY, &base::Options::Recovery},
    {IDC_PREVIEW, &base::Options::PreviewAsYouType},
    {IDC_COMPLETE, &base::Options::CompleteAsYouType},
    {IDC_ACCESS_CHECKS, &base::Options::AccessChecks},
};

}   // namespace

void OptionDlgProc::onInit(DialogHost& host) {
    host.enableItem(IDC_TOOLBAR_VERTICAL, true);
    for (const OptionBox& box : OPTION_BOXES) host.setChecked(box.id, options_.*box.option != 0);
    // Adds the explanation only; the box keeps its mark and is not disabled here.
    if (!previewCanRun_) host.setToolTip(IDC_PREVIEW, PREVIEW_NEEDS_RELAY);
    tagCase_ = options_.TagStyle;
    // The three case ids must be consecutive and in style order, as onCommand's subtraction also
    // needs: style 1 marks IDC_UPPERCASE + 1. A value outside 0 to 2 marks none and stays in
    // tagCase_ until a case is clicked.
    if (tagCase_ >= 0 && tagCase_ <= 2) host.setChecked(IDC_UPPERCASE + tagCase_, true);
    // Shown as an unsigned 16-bit number, so a stored -1 appears as 65535; accept's cast turns
    // 65535 back into -1.
    host.setItemText(IDC_MEMORY_BLOCKS, std::to_string(static_cast<std::uint16_t>(options_.LastImages)));
    if (options_.LogFileBool)
        chooseLog(host);
    else
        chooseNoLog(host);
}

void OptionDlgProc::chooseNoLog(DialogHost& host) {
    host.setChecked(IDC_NO_LOG, true);
    host.setChecked(IDC_USE_LOG, false);
    host.enableItem(IDC_LOG_PATH, false);
    host.enableItem(IDC_LOG_BROWSE, false);
    logChoice_ = 0;
}

void OptionDlgProc::chooseLog(DialogHost& host) {
    host.setChecked(IDC_USE_LOG, true);
    host.setChecked(IDC_NO_LOG, false);
    host.enableItem(IDC_LOG_PATH, true);
    host.enableItem(IDC_LOG_BROWSE, true);
    // The path comes from options_, which changes only on OK, so choosing the log again shows the
    // stored path.
    host.setItemText(IDC_LOG_PATH, options_.LogFileString);
    logChoice_ = 1;
}

void OptionDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_UPPERCASE:
    case IDC_LOWERCASE:
    case IDC_UNDEFINED_CASE: tagCase_ = id - IDC_UPPERCASE; break;
    case IDC_NO_LOG: chooseNoLog(host); break;
    case IDC_USE_LOG: chooseLog(host); break;
    case IDC_LOG_BROWSE:
        if (const auto path = document::ChooseBrowseFile(SOUND_FILES_FILTER)) host.setItemText(IDC_LOG_PATH, *path);
        break;
    case platform::IDOK: accept(host); break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;   // the check boxes tick themselves; their marks are read on OK
    }
}

// The options change only when the dialog ends with OK: an empty log path keeps it open and
// leaves every option as it was.
void OptionDlgProc::accept(DialogHost& host) {
    base::Options chosen = options_;
    for (const OptionBox& box : OPTION_BOXES) chosen.*box.option = host.isChecked(box.id) ? 1 : 0;
    chosen.TagStyle = tagCase_;
    chosen.LogFileBool = logChoice_;
    const auto blocks = base::ReadDialogNumber(host.itemText(IDC_MEMORY_BLOCKS), base::NumberField::Unsigned);
    chosen.LastImages = static_cast<std::int16_t>(blocks.value_or(0));
    // Without a log the path field is not read, and the copy keeps the earlier path for the next
    // time logging is chosen.
    if (logChoice_) {
        const std::string path = host.itemText(IDC_LOG_PATH);
        if (path.empty()) {
            platform::ui().messageBox("Please input log file name", "Marquill", platform::MB_OK);
            return;
        }
        chosen.LogFileString = path;
    }
    options_ = chosen;
    host.end(1);
}

}   // namespace dialogs
