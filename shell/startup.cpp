// The settings file's place, the command line and the dialogs' style.
#include "shell/startup.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "base/app_state.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace shell {

using namespace base;

std::string SettingsPathFor(const std::string& programPath) {
    const std::filesystem::path program(programPath);
    const std::filesystem::path folder = program.parent_path().empty() ? "." : program.parent_path();
    if (::access(folder.c_str(), W_OK) == 0) return (folder / "marquill.ini").string();
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::filesystem::path(home) / ".config";
    else
        config = folder;
    std::error_code ignored;
    std::filesystem::create_directories(config / "marquill", ignored);
    return (config / "marquill" / "marquill.ini").string();
}

int LoadCtl3d() {
    app().ctl3dLoaded = platform::ui().applyDialogStyle();
    if (!app().ctl3dLoaded) {
        platform::ui().messageBox("CTL3D.DLL must be present", "Error Box",
                                  platform::MB_ICONEXCLAMATION | platform::MB_OK);
        return 0;
    }
    return 1;
}

void FreeCtl3d() { app().ctl3dLoaded = false; }

}   // namespace shell
