// Loading and saving the options. Four keys are written in another letter case than they are
// read in; the settings file matches keys without regard to case, so both address one entry.
#include "settings/options.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/app_state.h"
#include "base/decimal.h"
#include "dialogs/options_dialog.h"
#include "document/recovery.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "resources/options_template.h"
#include "settings/browser_pages.h"
#include "settings/toolbar.h"

namespace settings {

using namespace base;
namespace {

// Copies the options between the settings file and the application state. Two tables pair key
// names with members of the options structure, so one loop reads and another writes all the
// numbers; the log path is text and is handled apart. The options command loads, runs the dialog
// and, on OK, takes over its result, saves it and refreshes the toolbar and window. A new number
// needs a row in both tables, or it is read without being saved or the reverse.
constexpr const char* SECTION = "Options";

// The default is text because it passes through the same conversion as a stored value. The row
// count is part of the array's type: a row too many does not compile, while a row too few leaves
// an entry of null pointers for the loop to use.
struct OptionKey {
    const char* readAs;
    const char* default_;
    int base::Options::*field;
};

// In the order they are read.
constexpr std::array<OptionKey, 17> OPTION_KEYS{{
    {"Backup", "0", &base::Options::Backup},
    {"Reload", "0", &base::Options::Reload},
    {"WarningSelectArea", "0", &base::Options::WarningSelectArea},
    {"TagStyle", "0", &base::Options::TagStyle},
    {"LastImages", "8", &base::Options::LastImages},
    {"ToolbarView", "1", &base::Options::ToolbarView},
    {"ToolbarVert", "0", &base::Options::ToolbarVert},
    {"HTML3Menu", "0", &base::Options::HTML3Menu},
    {"Net2Menu", "0", &base::Options::Net2Menu},
    {"MSIEMenu", "0", &base::Options::MSIEMenu},
    {"JavaMenu", "0", &base::Options::JavaMenu},
    {"LogFileBool", "0", &base::Options::LogFileBool},
    {"LargePages", "0", &base::Options::LargePages},
    {"Recovery", "1", &base::Options::Recovery},
    {"PreviewAsYouType", "0", &base::Options::PreviewAsYouType},
    {"CompleteAsYouType", "0", &base::Options::CompleteAsYouType},
    {"AccessChecks", "0", &base::Options::AccessChecks},
}};

// No default is needed here, since each field is written whatever its value.
struct WrittenKey {
    const char* writtenAs;
    int base::Options::*field;
};

// In the order they are written.
constexpr std::array<WrittenKey, 17> WRITTEN_KEYS{{
    {"Backup", &base::Options::Backup},
    {"Reload", &base::Options::Reload},
    {"WarningSelectArea", &base::Options::WarningSelectArea},
    {"ToolBarView", &base::Options::ToolbarView},
    {"ToolBarVert", &base::Options::ToolbarVert},
    {"TagStyle", &base::Options::TagStyle},
    {"LastImages", &base::Options::LastImages},
    {"HTML3Menu", &base::Options::HTML3Menu},
    {"Net2Menu", &base::Options::Net2Menu},
    {"MSIEMEnu", &base::Options::MSIEMenu},
    {"JavaMEnu", &base::Options::JavaMenu},
    {"LogFileBool", &base::Options::LogFileBool},
    {"LargePages", &base::Options::LargePages},
    {"Recovery", &base::Options::Recovery},
    {"PreviewAsYouType", &base::Options::PreviewAsYouType},
    {"CompleteAsYouType", &base::Options::CompleteAsYouType},
    {"AccessChecks", &base::Options::AccessChecks},
}};

constexpr std::size_t OPTION_VALUE_BUFFER = 8;   // seven characters and the terminator

}   // namespace

void LoadOptions() {
    base::AppState& state = base::app();
    for (const OptionKey& key : OPTION_KEYS) {
        const std::string value = platform::GetPrivateProfileString(SECTION, key.readAs, key.default_,
                                                                    state.settingsPath, OPTION_VALUE_BUFFER);
        // The member pointer is taken from the row first and then applied to the options. The
        // value is narrowed to 16 signed bits, so 40000 would be kept as -25536.
        state.options.*key.field = static_cast<std::int16_t>(base::DecimalValue(value));
    }
    // The log path is kept whole: a cut one would send the records to another file.
    if (state.options.LogFileBool)
        state.options.LogFileString =
            platform::GetPrivateProfileString(SECTION, "LogFileString", "", state.settingsPath);
}

void SaveOptions() {
    const base::AppState& state = base::app();
    for (const WrittenKey& key : WRITTEN_KEYS)
        platform::WritePrivateProfileString(SECTION, key.writtenAs, std::to_string(state.options.*key.field),
                                            state.settingsPath);
    // With logging off the key is left alone, so a path stored earlier is still in the file when
    // logging is turned on again.
    if (state.options.LogFileBool)
        platform::WritePrivateProfileString(SECTION, "LogFileString", state.options.LogFileString, state.settingsPath);
}

std::intptr_t OptionsCommand(std::intptr_t) {
    base::AppState& state = base::app();
    // The dialog starts from what the file holds now, not from the values in memory. Cancelling
    // therefore still leaves the reloaded values in the application state.
    LoadOptions();
    // Whether preview can run is asked at each opening, because the default browser may have
    // changed since the last one.
    dialogs::OptionDlgProc dialog(state.options, PreviewCanRun());
    if (platform::ui().runDialog(resources::OptionDlgBox, dialog) != 1) return 0;
    // The old setting must be noted before the next line overwrites it; only a change from on to
    // off drops the recovery copy.
    const bool recovered = state.options.Recovery != 0;
    state.options = dialog.options();
    if (recovered && !state.options.Recovery) document::ForgetRecoveryCopy();   // no copy is kept from now on
    SaveOptions();
    SetToolbarOrientation();
    ShowToolbar();
    if (state.mainWindow) state.mainWindow->send(platform::WM_PAINT, 0, 0);
    return 0;
}

}   // namespace settings
