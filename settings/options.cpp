// Loading and saving the options. Four keys are written in another letter case than they are
// read in; the settings file matches keys without regard to case, so both address one entry.
#include "settings/options.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/decimal.h"
#include "platform/profile.h"
#include "shell/app_state.h"

namespace settings {
namespace {

constexpr const char* SECTION = "Options";

struct OptionKey {
    const char* readAs;
    const char* default_;
    int shell::Options::*field;
};

// In the order they are read.
constexpr std::array<OptionKey, 12> OPTION_KEYS{{
    {"Backup", "0", &shell::Options::Backup},
    {"Reload", "0", &shell::Options::Reload},
    {"WarningSelectArea", "0", &shell::Options::WarningSelectArea},
    {"TagStyle", "0", &shell::Options::TagStyle},
    {"LastImages", "8", &shell::Options::LastImages},
    {"ToolbarView", "1", &shell::Options::ToolbarView},
    {"ToolbarVert", "0", &shell::Options::ToolbarVert},
    {"HTML3Menu", "0", &shell::Options::HTML3Menu},
    {"Net2Menu", "0", &shell::Options::Net2Menu},
    {"MSIEMenu", "0", &shell::Options::MSIEMenu},
    {"JavaMenu", "0", &shell::Options::JavaMenu},
    {"LogFileBool", "0", &shell::Options::LogFileBool},
}};

struct WrittenKey {
    const char* writtenAs;
    int shell::Options::*field;
};

// In the order they are written.
constexpr std::array<WrittenKey, 12> WRITTEN_KEYS{{
    {"Backup", &shell::Options::Backup},
    {"Reload", &shell::Options::Reload},
    {"WarningSelectArea", &shell::Options::WarningSelectArea},
    {"ToolBarView", &shell::Options::ToolbarView},
    {"ToolBarVert", &shell::Options::ToolbarVert},
    {"TagStyle", &shell::Options::TagStyle},
    {"LastImages", &shell::Options::LastImages},
    {"HTML3Menu", &shell::Options::HTML3Menu},
    {"Net2Menu", &shell::Options::Net2Menu},
    {"MSIEMEnu", &shell::Options::MSIEMenu},
    {"JavaMEnu", &shell::Options::JavaMenu},
    {"LogFileBool", &shell::Options::LogFileBool},
}};

constexpr std::size_t OPTION_VALUE_BUFFER = 8;   // seven characters and the terminator
constexpr std::size_t LOG_PATH_BUFFER = 80;

}  // namespace

int LoadOptions() {
    shell::AppState& state = shell::app();
    for (const OptionKey& key : OPTION_KEYS) {
        const std::string value =
            platform::GetPrivateProfileString(SECTION, key.readAs, key.default_, state.settingsPath, OPTION_VALUE_BUFFER);
        state.options.*key.field = static_cast<std::int16_t>(platform::DecimalValue(value));
    }
    if (state.options.LogFileBool)
        state.options.LogFileString =
            platform::GetPrivateProfileString(SECTION, "LogFileString", "", state.settingsPath, LOG_PATH_BUFFER);
    return 1;
}

int SaveOptions() {
    const shell::AppState& state = shell::app();
    for (const WrittenKey& key : WRITTEN_KEYS)
        platform::WritePrivateProfileString(SECTION, key.writtenAs, std::to_string(state.options.*key.field),
                                            state.settingsPath);
    if (state.options.LogFileBool)
        platform::WritePrivateProfileString(SECTION, "LogFileString", state.options.LogFileString, state.settingsPath);
    return 1;
}

}  // namespace settings
