// The path rules shared by titles, backups, the directory cut and the recent files.
#include "base/paths.h"

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace base {

bool IsSeparator(char c) { return c == '/'; }

std::size_t NameStart(std::string_view path) {
    // i stands one past the character tested, so the result is where the name begins: 3 for
    // "/a/b". A path ending in a slash gives its own length, an empty name.
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return i;
    return 0;
}

std::string DirectoryOf(std::string_view path) {
    const std::size_t name = NameStart(path);
    if (name == 0) return {};
    // For "/b" the slash is the whole folder; dropping it would return an empty text, the answer
    // for a bare name.
    if (name == 1) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, name - 1));
}

std::string AbsolutePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::string(path);
    char folder[PATH_MAX];
    // The path comes back still relative when the current folder cannot be read, so callers cannot
    // count on a leading slash.
    if (::getcwd(folder, sizeof folder) == nullptr) return std::string(path);
    std::string absolute(folder);
    // "." and empty components name the folder itself; ".." stays, as a link may stand before it.
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, end - at);
        // In the folder "/home", "./a//b" becomes "/home/a/b".
        if (!part.empty() && part != ".") absolute.append(absolute.ends_with('/') ? "" : "/").append(part);
        // After the last part this passes path.size() and ends the loop.
        at = end + 1;
    }
    return absolute;
}

std::string XdgFolder(const char* variable, std::string_view homeRelative) {
    // A relative value is ignored like an unset one, and the home folder is used.
    if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
    std::string home;
    if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment && *fromEnvironment)
        home = fromEnvironment;
    else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir)
        home = account->pw_dir;
    if (home.empty()) return {};
    return home.append(home.ends_with('/') ? "" : "/").append(homeRelative);
}

}   // namespace base
