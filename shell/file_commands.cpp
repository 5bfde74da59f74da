// New, Open, Save, Save As, Insert File, Print, Exit and the recent files, with the bookkeeping of the
// document's name, its modified state, the folder settings and the activity log.
#include "shell/file_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/message_boxes.h"
#include "document/activity_log.h"
#include "document/conversions.h"
#include "document/document_file.h"
#include "document/file_dialogs.h"
#include "document/history.h"
#include "document/page_on_disk.h"
#include "document/print_document.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/progress.h"
#include "shell/data_folders.h"
#include "shell/main_title.h"
#include "shell/modified_mark.h"
#include "shell/open_document.h"
#include "shell/page_check.h"
#include "shell/wndproc.h"

namespace shell {

using namespace base;

using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;

namespace {

// "All Files  (*.*)" in the open dialog's list.
constexpr int OPEN_FILTER_ALL_FILES = 3;

bool cancelledBySavePrompt() { return app().modified && AskSaveChanges(app().currentTitle) == platform::IDCANCEL; }

void readFolderSetting(const char* key) {
    AppState& s = app();
    s.lastDirectory = GetPrivateProfileString("General", key, "", s.settingsPath);
    s.pickedPath.clear();
    s.pickedTitle.clear();
}

void pick(const document::ChosenFile& chosen) {
    app().pickedPath = chosen.path;
    app().pickedTitle = chosen.title;
}

void sendRecentFiles(bool addCurrent) {
    if (app().mainWindow) WNDPROC(*app().mainWindow, platform::WM_RECENTFILES, 0, addCurrent ? 1 : 0);
}

// Writes what Save As writes for the filter: the page itself with the document's line ends, or
// one of its conversions, which work on the text as the editor holds it, read without a copy.
// A long page's conversion shows its progress and can be cancelled until the file is in place;
// a cancelled one writes nothing and gives ECANCELED.
base::WriteResult writeForFilter(int filter, const std::string& path, std::string_view title) {
    platform::EditControl& edit = *app().editWindow;
    if (filter == document::FILTER_HTML || filter == document::FILTER_ALL_FILES)
        return document::SaveDocument(edit, path);
    const std::int64_t size = edit.length();
    platform::WorkProgress progress("Converting the page into " + std::string(title), size, 2 * size,
                                    platform::ProgressStyle::Cancellable);
    if (!progress.advance(0)) return {ECANCELED};
    std::optional<std::string> bytes;
    edit.readText([&](std::string_view text) { bytes = document::ConvertForSaveAs(filter, text); });
    if (!bytes) return {EINVAL};
    if (!progress.advance(size)) return {ECANCELED};
    const double share = static_cast<double>(size) / static_cast<double>(std::max<std::size_t>(bytes->size(), 1));
    return document::WriteDocumentFile(path, *bytes, [&](std::size_t written) {
        return progress.advance(size + static_cast<std::int64_t>(static_cast<double>(written) * share));
    });
}

// True when both paths name one file (or one file still to be made).
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return a == b || (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
                      first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

}   // namespace

bool NewFromTemplate() {
    const auto chosen = document::ChooseOpenFile(TemplateFolder(), 0);
    if (!chosen) return false;
    if (!document::LoadDocument(*app().editWindow, chosen->path)) {
        WarnBox("Could not read file %s!", chosen->title);
        return false;
    }
    app().lineEnds = LineEnds::CrLf;   // a new page, whatever line ends its template has
    PageCheckTextChanged();
    return true;
}

std::intptr_t NewDocumentCommand(std::intptr_t) {
    if (cancelledBySavePrompt()) return 0;
    if (NewFromTemplate()) {
        AppState& s = app();
        s.currentPath.clear();
        s.currentTitle.clear();
        UpdateMainTitle(s.currentTitle);
        MarkUnmodified();
    }
    return 0;
}

std::intptr_t NewWindowCommand(std::intptr_t) {
    platform::ui().startProgram(platform::ui().programPath(), {}, "");
    return 0;
}

std::intptr_t OpenCommand(std::intptr_t) {
    if (cancelledBySavePrompt()) return 0;
    readFolderSetting("OpenPath");
    const auto chosen = document::ChooseOpenFile(app().lastDirectory, 0);
    if (!chosen) return 0;
    pick(*chosen);
    OpenPickedDocument();
    return 0;
}

std::intptr_t SaveCommand(std::intptr_t) {
    AppState& s = app();
    if (s.currentPath.empty()) return SaveAsCommand(0);
    if (s.options.Backup) document::MakeBackup(s.currentPath);
    if (const base::WriteResult saved = document::SaveDocument(*s.editWindow, s.currentPath); !saved) {
        WarnWriteFailure(s.currentTitle, saved.reason());
        return 0;
    }
    MarkUnmodified();
    sendRecentFiles(true);
    document::LogActivity(s.currentPath, "Saved");
    if (s.options.Reload) SendCommand(CMD_BROWSER_RELOAD);
    return 1;
}

std::intptr_t SaveAsCommand(std::intptr_t) {
    AppState& s = app();
    readFolderSetting("SavePath");
    const auto chosen = document::ChooseSaveFile(s.lastDirectory, 0);
    if (!chosen) return 0;
    pick(*chosen);
    const int filter = chosen->filterIndex;
    const bool overwritesPage = !s.currentPath.empty() && sameFile(s.pickedPath, s.currentPath);
    const base::PageOnDisk pageBefore = s.pageOnDisk;
    if (filter == document::FILTER_HTML) {
        s.currentPath = s.pickedPath;
        s.currentTitle = s.pickedTitle;
        UpdateMainTitle(s.currentTitle);
        sendRecentFiles(true);
    }
    if (const base::WriteResult written = writeForFilter(filter, s.pickedPath, s.pickedTitle); !written) {
        if (written.error != ECANCELED) WarnWriteFailure(s.pickedTitle, written.reason());
        return 0;
    }
    // A conversion written over the page's own file leaves the page itself unsaved.
    if (filter == document::FILTER_HTML)
        MarkUnmodified();
    else if (overwritesPage)
        MarkUnsaved();
    // What the page's own file holds now, for telling another program's changes from ours.
    if (filter != document::FILTER_HTML && overwritesPage)
        document::NoteDiskFile(s.currentPath);
    else if (filter != document::FILTER_HTML)
        s.pageOnDisk = pageBefore;
    s.lastDirectory = s.pickedPath;
    document::CutToDirectory(s.lastDirectory);
    WritePrivateProfileString("General", "SavePath", s.lastDirectory, s.settingsPath);
    document::LogActivity(s.pickedPath, "Saved");
    return 1;
}

std::intptr_t InsertFileCommand(std::intptr_t) {
    readFolderSetting("OpenPath");
    const auto chosen = document::ChooseOpenFile(app().lastDirectory, OPEN_FILTER_ALL_FILES);
    if (!chosen) return 0;
    pick(*chosen);
    if (!document::InsertDocument(*app().editWindow, app().pickedPath))
        WarnBox("Could not read file %s!", app().pickedTitle);
    return 0;
}

std::intptr_t PrintCommand(std::intptr_t) {
    AppState& s = app();
    const document::PrintResult result = document::PrintDocument(*s.mainWindow, *s.editWindow, s.currentTitle);
    if (result == document::PrintResult::Failed) WarnBox("Could not print file %s", s.currentTitle);
    return 0;
}

std::intptr_t ExitCommand(std::intptr_t) {
    if (app().mainWindow) WNDPROC(*app().mainWindow, platform::WM_CLOSE, 0, 0);
    return 0;
}

std::intptr_t OpenRecentCommand(std::intptr_t entry) {
    if (cancelledBySavePrompt()) return 0;
    AppState& s = app();
    s.currentPath = GetPrivateProfileString("General", "File" + std::to_string(entry), "", s.settingsPath);
    if (!document::LoadDocument(*s.editWindow, s.currentPath)) {
        WarnBox("Could not read file %s!", s.currentPath);
        s.currentPath.clear();
        s.currentTitle.clear();
    } else if (!s.currentPath.empty()) {
        s.currentTitle = document::FileNameOf(s.currentPath);
        PageCheckTextChanged();
    }
    UpdateMainTitle(s.currentTitle);
    MarkUnmodified();
    OfferRecoveredChanges();
    return 0;
}

}   // namespace shell
