// Watching the page's file. A change is a change of the bytes: the file is read and hashed only
// when its look (identity, size, time stamps) differs from the one noted, so the editor's own
// save reads nothing back, and it is asked about only when its size or hash differs from what
// the editor last read or wrote. A touch changes the look but not the bytes; a rewrite that keeps
// the size and the modification time still changes the inode's time stamp.
#include "shell/page_watch.h"

#include <optional>
#include <string>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "base/size_rule.h"
#include "document/document_file.h"
#include "document/page_on_disk.h"
#include "platform/background.h"
#include "platform/file_watch.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "shell/modified_mark.h"
#include "shell/wndproc.h"

namespace shell {

using namespace base;

namespace {

// Saving programs often write a file in several steps; they are taken in together.
constexpr int QUIET_MS = 200;

struct WatchState {
    bool live = false;   // between the window's creation and its end
    std::string watchedPath;
    std::uint64_t watchedNotes = 0;
    bool checkPending = false;
    bool asking = false;
};
WatchState watching;

void fileChanged() {
    platform::background().startTimer(platform::QuietTimer::FileWatch, QUIET_MS, [] {
        if (app().mainWindow) WNDPROC(*app().mainWindow, platform::WM_FILECHANGED, 0, 0);
    });
}

// The state of the file as it stands, read as Open reads it; nothing when it cannot be read.
std::optional<PageOnDisk> readDiskState(const std::string& path, const FileLook& look) {
    std::string bytes;
    switch (document::ReadDocumentBytes(path, bytes, sizeRule().readBelow)) {
    case document::ReadResult::Read: return document::DiskStateOf(path, bytes);
    case document::ReadResult::TooLarge:
    case document::ReadResult::OutOfMemory: {
        PageOnDisk state;
        state.path = path;
        state.present = true;
        state.size = look.size;
        state.look = look;
        return state;
    }
    case document::ReadResult::Unreadable: return std::nullopt;
    }
    return std::nullopt;
}

bool sameBytes(const PageOnDisk& a, const PageOnDisk& b) {
    if (!a.hashed || !b.hashed) return !a.hashed && !b.hashed && a.look == b.look;
    return a.size == b.size && a.hash == b.hash;
}

void adopt(const PageOnDisk& seen) {
    PageOnDisk& known = app().pageOnDisk;
    const std::uint64_t notes = known.notes;
    known = seen;
    known.notes = notes;
}

void askToReload(const PageOnDisk& seen) {
    AppState& s = app();
    watching.asking = true;
    const int answer = MessageBox(FormatWithArgument(s.modified ? CHANGED_UNSAVED_TEXT : CHANGED_TEXT, s.currentTitle),
                                  PRODUCT_NAME, MB_ICONQUESTION | MB_YESNO);
    watching.asking = false;
    if (answer == IDYES && document::ReloadDocument(*s.editWindow, s.currentPath)) {
        MarkUnmodified();
        return;
    }
    if (answer == IDYES) WarnBox("Could not read file %s!", s.currentTitle);
    // Not asked again until the file changes again; the text now differs from the file.
    adopt(seen);
    MarkUnsaved();
}

void checkPage() {
    AppState& s = app();
    PageOnDisk& known = s.pageOnDisk;
    if (s.currentPath.empty() || known.path != s.currentPath || !s.editWindow) return;
    const FileGlance now = GlanceAt(s.currentPath);
    if (now.kind == FileKind::Other) return;
    if (now.kind == FileKind::Missing) {
        if (!known.present) return;
        known.present = false;
        MarkUnsaved();
        WarnBox(GONE_TEXT, s.currentTitle);
        return;
    }
    if (known.present && now.look == known.look) return;
    const std::optional<PageOnDisk> seen = readDiskState(s.currentPath, now.look);
    if (!seen) return;
    if (sameBytes(*seen, known)) {
        known.present = true;
        known.look = seen->look;
        return;
    }
    askToReload(*seen);
}

}   // namespace

void StartPageWatch() {
    watching = WatchState{};
    watching.live = true;
}

void StopPageWatch() {
    watching = WatchState{};
    platform::background().stopTimer(platform::QuietTimer::FileWatch);
    platform::fileWatch().watch("", nullptr);
}

void FollowPageFile() {
    if (!watching.live) return;
    const AppState& s = app();
    const std::string& path = s.pageOnDisk.path == s.currentPath ? s.currentPath : std::string();
    if (path == watching.watchedPath && s.pageOnDisk.notes == watching.watchedNotes) return;
    watching.watchedPath = path;
    watching.watchedNotes = s.pageOnDisk.notes;
    platform::fileWatch().watch(path, fileChanged);
}

void NoteFileCheck() { watching.checkPending = true; }

void RunFileCheck() {
    while (watching.checkPending && !watching.asking) {
        watching.checkPending = false;
        checkPage();
    }
}

}   // namespace shell
