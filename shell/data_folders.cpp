// Looking up the shipped files: beside the settings file, installed beside the program's bin
// folder, in the build folder the program was built in, or where the build meant to install them.
#include "shell/data_folders.h"

#include <filesystem>
#include <vector>

#include "base/app_state.h"
#include "base/paths.h"
#include "build_settings.h"
#include "platform/platform.h"

namespace shell {

using namespace base;
namespace {

std::filesystem::path buildDataFolder(const std::filesystem::path& programFolder) {
    return programFolder / "share" / "marquill";
}

std::vector<std::filesystem::path> dataFolders() {
    const std::filesystem::path program = platform::ui().programPath();
    const std::filesystem::path folder = program.parent_path();
    return {folder / ".." / "share" / "marquill", buildDataFolder(folder), build::dataDir};
}

std::string firstExisting(const std::filesystem::path& relative) {
    std::error_code error;
    for (const auto& folder : dataFolders())
        if (std::filesystem::exists(folder / relative, error)) return (folder / relative).lexically_normal().string();
    return (std::filesystem::path(build::dataDir) / relative).string();
}

}   // namespace

std::string TemplateFolder() {
    const std::filesystem::path besideSettings =
        std::filesystem::path(base::DirectoryOf(app().settingsPath)) / "template";
    std::error_code error;
    if (std::filesystem::is_directory(besideSettings, error)) return besideSettings.string();
    return firstExisting("template");
}

std::string HelpFile() { return firstExisting("help/marquill.html"); }

bool IsBuildFolder(const std::filesystem::path& programFolder) {
    std::error_code error;
    return std::filesystem::is_directory(buildDataFolder(programFolder), error);
}

}   // namespace shell
