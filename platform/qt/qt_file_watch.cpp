// The file watch on Qt.
#include "platform/qt/qt_file_watch.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace platform::qt {

QtFileWatch::QtFileWatch() {
    installFileWatch(this);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &QtFileWatch::report);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &QtFileWatch::report);
}

QtFileWatch::~QtFileWatch() { installFileWatch(nullptr); }

void QtFileWatch::watch(const std::string& path, std::function<void()> changed) {
    const QString file = QFile::decodeName(path.c_str());
    if (file != file_) {
        if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
            watcher_.removePaths(watched);
        file_ = file;
        folder_ = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    }
    changed_ = std::move(changed);
    arm();
}

void QtFileWatch::arm() {
    if (file_.isEmpty()) return;
    if (QFileInfo::exists(file_) && !watcher_.files().contains(file_) && !watcher_.directories().contains(file_))
        watcher_.addPath(file_);
    if (QFileInfo(folder_).isDir() && !watcher_.directories().contains(folder_)) watcher_.addPath(folder_);
}

void QtFileWatch::report() {
    arm();
    if (changed_) changed_();
}

}   // namespace platform::qt
