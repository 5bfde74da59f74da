// The settings file's place, the command line and the dialogs' style.
#include "shell/startup.h"

#include <unistd.h>
#include <filesystem>

#include "base/app_state.h"
#include "base/paths.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "shell/data_folders.h"

namespace shell {

using namespace base;

// Tries the places for the settings file in order and returns at the first that fits: a file
// already beside the program, a writable build folder, then the user's configuration folder. The
// dialogs' style is separate: LoadCtl3d keeps its outcome in the shared ctl3dLoaded flag, and
// FreeCtl3d just clears that flag.
std::string SettingsPathFor(const std::string& programPath) {
    const std::filesystem::path program(programPath);
    // A bare program name has no parent path, so "." stands in and the tests below still get a
    // folder to look at.
    const std::filesystem::path folder = program.parent_path().empty() ? "." : program.parent_path();
    const std::filesystem::path beside = folder / "marquill.ini";
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside.string();
    if (IsBuildFolder(folder) && ::access(folder.c_str(), W_OK) == 0) return beside.string();
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return beside.string();   // no home at all: the program's folder is all there is
    const std::filesystem::path folderOfSettings = std::filesystem::path(config) / "marquill";
    // A failure lands in error instead of being thrown, and the path is returned even when the
    // folder could not be made.
    std::filesystem::create_directories(folderOfSettings, error);
    return (folderOfSettings / "marquill.ini").string();
}

bool LoadCtl3d() {
    app().ctl3dLoaded = platform::ui().applyDialogStyle();
    if (!app().ctl3dLoaded)
        platform::ui().messageBox("CTL3D.DLL must be present", "Error Box",
                                  platform::MB_ICONEXCLAMATION | platform::MB_OK);
    return app().ctl3dLoaded;
}

void FreeCtl3d() { app().ctl3dLoaded = false; }

}   // namespace shell
