// The path rules shared by titles, backups, the directory cut and the recent files.
#include "base/paths.h"

namespace base {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t NameStart(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return i;
    return 0;
}

std::string DirectoryOf(std::string_view path) {
    const std::size_t name = NameStart(path);
    if (name == 0) return {};
    if (name == 1) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, name - 1));
}

}   // namespace base
