// The file watch on Qt.
#include "platform/qt/qt_file_watch.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace platform::qt {

// Both signals lead to report(), because arm() swaps the file's watch for the folder's and back.
QtFileWatch::QtFileWatch() {
    installFileWatch(this);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &QtFileWatch::report);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &QtFileWatch::report);
}

QtFileWatch::~QtFileWatch() { installFileWatch(nullptr); }

void QtFileWatch::watch(const std::string& path, std::function<void()> changed) {
    const QString file = QFile::decodeName(path.c_str());
    if (file != file_) {
        // Paths of the previous file go first; removePaths() warns when given an empty list, hence
        // the check.
        if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
            watcher_.removePaths(watched);
        file_ = file;
        // With an empty path arm() returns at once, so nothing stays watched.
        folder_ = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    }
    changed_ = std::move(changed);
    arm(true);
}

void QtFileWatch::arm(bool afresh) {
    if (file_.isEmpty()) return;
    if (afresh && watcher_.files().contains(file_)) watcher_.removePath(file_);
    // A folder standing at the path counts as absent, so its parent is watched until a file
    // appears there.
    const bool present = QFileInfo::exists(file_) && !QFileInfo(file_).isDir();
    if (present && !watcher_.files().contains(file_)) watcher_.addPath(file_);
    const bool folderWatched = watcher_.directories().contains(folder_);
    if (present && folderWatched) watcher_.removePath(folder_);
    if (!present && !folderWatched && QFileInfo(folder_).isDir()) watcher_.addPath(folder_);
}

// While the folder is watched, a change to another of its entries runs the callback too.
void QtFileWatch::report() {
    arm(true);
    if (changed_) changed_();
}

}   // namespace platform::qt
