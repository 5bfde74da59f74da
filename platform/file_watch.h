// Tells the window when the page's file may have been changed, replaced or removed by another
// program. It only says that something happened; the core looks at the file to see what.
// Implemented by platform/headless/headless_file_watch.cpp and platform/qt/qt_file_watch.cpp.
#pragma once

#include <functional>
#include <string>

namespace platform {

class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Watches the file at the path and the folder that holds it (where a file replaced by rename,
    // removed or made again shows), in place of what was watched before, and calls back on the
    // window's thread after each change of either; an empty path watches nothing. Given the same
    // path again it arms the watch afresh.
    virtual void watch(const std::string& path, std::function<void()> changed) = 0;
};

// The file watch of this run; each platform installs its own while it lives.
FileWatch& fileWatch();
void installFileWatch(FileWatch* service);

}   // namespace platform
