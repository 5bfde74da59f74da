// Finding and making the recovery folder under the XDG state folder.
#include "base/recovery_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/paths.h"

namespace base {
namespace {

// The state folder, only from the root: a copy's place must not depend on the current folder.
std::optional<std::string> stateHome() {
    std::string folder = XdgFolder("XDG_STATE_HOME", ".local/state");
    if (!folder.starts_with('/')) return std::nullopt;
    return folder;
}

// Makes every missing folder of the path, the parents as the XDG rules ask with mode 0700.
bool makeFolders(const std::string& path) {
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) return true;
    }
}

// Ours and closed to others; a folder of ours that others may enter is closed.
bool isPrivateFolder(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return false;
    return (status.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

}   // namespace

std::optional<std::string> RecoveryFolder(FolderUse use) {
    const std::optional<std::string> state = stateHome();
    if (!state) return std::nullopt;
    const std::string own = *state + "/marquill", folder = own + "/recovery";
    if (use == FolderUse::Make && !makeFolders(folder)) return std::nullopt;
    if (!isPrivateFolder(own) || !isPrivateFolder(folder)) return std::nullopt;
    return folder;
}

}   // namespace base
