// The recovery copy's life: scheduled on change, written by a worker, removed, offered back.
#include "document/recovery.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/file_calls.h"
#include "base/file_look.h"
#include "base/message_box.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "base/recovery_folder.h"
#include "document/date_text.h"
#include "platform/background.h"
#include "platform/edit_control.h"
#include "platform/main_window.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace document {
namespace {

using Clock = std::chrono::steady_clock;

// The page's file as this editor last read or wrote it.
std::optional<base::FileLook> pageAsRead() {
    const base::AppState& s = base::app();
    if (s.currentPath.empty() || !s.pageOnDisk.present || s.pageOnDisk.path != s.currentPath) return std::nullopt;
    return s.pageOnDisk.look;
}

std::optional<base::FileLook> lookNow(const std::string& path) {
    const base::FileGlance glance = base::GlanceAt(path);
    return glance.kind == base::FileKind::Regular ? std::optional(glance.look) : std::nullopt;
}

void scheduleWrite(int milliseconds);

// Whether the copy is current shows in the status bar, which follows every message to the window.
void setFailing(bool failing) {
    base::AppState& s = base::app();
    if (s.recovery.failing == failing) return;
    s.recovery.failing = failing;
    if (s.mainWindow) s.mainWindow->send(platform::WM_NULL, 0, 0);
}

// Back on the window's thread: a write overtaken by a discard has removed its own file already.
void written(bool ok, platform::Revision revision, std::uint64_t generation, Clock::time_point started) {
    base::RecoveryState& r = base::app().recovery;
    if (generation != r.discards->load()) return;
    r.writing = false;
    setFailing(!ok);
    if (!ok) return;   // a full disk: the next change tries again
    if (base::app().modified && base::app().revision != revision) {
        // Changes went on while it was written: the next copy a second after this one began.
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        scheduleWrite(static_cast<int>(std::max<long long>(0, RECOVERY_DELAY_MS - spent)));
    }
}

// The timer's end: the text is copied here, on the window's thread, and written by a worker.
void writeCopy() {
    base::AppState& s = base::app();
    base::RecoveryState& r = s.recovery;
    r.timerRunning = false;
    if (!s.modified || !s.options.Recovery || !s.editWindow || r.writing) return;
    // Made again each time, should it have been removed while the editor ran.
    const std::optional<std::string> folder = base::RecoveryFolder(base::FolderUse::Make);
    if (!folder) {
        setFailing(true);
        return;
    }
    if (r.file.empty()) r.file = base::inFolder(*folder, NewRecoveryCopyName());
    RecoveryCopy copy{s.currentPath.empty() ? std::string() : base::AbsolutePath(s.currentPath),
                      s.editWindow->text(),
                      s.lineEnds,
                      s.editWindow->isUtf8(),
                      r.changedAt,
                      base::OwnProcess(),
                      r.adoptedPage ? r.adoptedPage : pageAsRead()};
    r.writing = true;
    const platform::Revision revision = s.revision;
    const std::uint64_t generation = r.discards->load();
    const Clock::time_point started = Clock::now();
    platform::background().run([copy = std::move(copy), file = r.file, discards = r.discards, revision, generation,
                                started] {
        const bool ok = static_cast<bool>(base::ReplaceFile(file, EncodeRecoveryCopy(copy), base::NewFile::Private));
        // Given up while it was written: what the editor removed before this write must go too.
        if (discards->load() != generation) ::unlink(file.c_str());
        return platform::Finish([=] { written(ok, revision, generation, started); });
    });
}

void scheduleWrite(int milliseconds) {
    base::RecoveryState& r = base::app().recovery;
    if (r.timerRunning || r.writing) return;   // the write due, or the one under way, covers this change
    r.timerRunning = true;
    platform::background().startTimer(platform::QuietTimer::Recovery, milliseconds, writeCopy);
}

// Each "%s" in turn takes an argument; one inside an argument (a page named "a%s.htm") stays.
std::string formatTwice(std::string_view format, std::string_view first, std::string_view second) {
    std::string text(format);
    std::size_t from = 0;
    for (const std::string_view argument : {first, second}) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, argument);
        from = at + argument.size();
    }
    return text;
}

}   // namespace

void NoteChangeForRecovery() {
    base::AppState& s = base::app();
    if (!s.modified) {
        ForgetRecoveryCopy();   // back at the text of the file
        return;
    }
    s.recovery.changedAt = platform::ui().now();
    if (s.options.Recovery) scheduleWrite(RECOVERY_DELAY_MS);
}

void ForgetRecoveryCopy() {
    base::RecoveryState& r = base::app().recovery;
    r.discards->fetch_add(1);
    if (r.timerRunning) platform::background().stopTimer(platform::QuietTimer::Recovery);
    r.timerRunning = r.writing = r.failing = false;
    if (!r.file.empty()) ::unlink(r.file.c_str());
    r.file.clear();
    r.adoptedPage.reset();
}

std::string RecoveryQuestion(std::string_view title, std::time_t changedAt, bool fileChanged) {
    std::string text =
        formatTwice("Marquill was closed before the changes to %s made at %s were saved. Recover them?",
                    title.empty() ? base::UNTITLED : title, DateText(platform::ui().localTime(changedAt)));
    if (fileChanged) text += "\n\nThe file on disk has changed since these changes were made.";
    return text;
}

std::optional<FoundCopy> AskToRecover(const std::string& path, std::string_view title) {
    base::AppState& s = base::app();
    if (!s.options.Recovery) return std::nullopt;
    const std::optional<std::string> folder = base::RecoveryFolder(base::FolderUse::Find);
    if (!folder) return std::nullopt;
    const std::string page = path.empty() ? std::string() : base::AbsolutePath(path);
    std::optional<FoundCopy> newest;
    for (FoundCopy& found : AbandonedCopies(*folder))
        if (found.copy.path == page && (!newest || found.copy.changedAt > newest->copy.changedAt))
            newest = std::move(found);
    if (!newest) return std::nullopt;
    const bool fileChanged = !page.empty() && lookNow(page) != newest->copy.page;
    const int answer = base::MessageBox(RecoveryQuestion(title, newest->copy.changedAt, fileChanged),
                                        base::PRODUCT_NAME, base::MB_YESNO | base::MB_ICONQUESTION);
    if (answer != base::IDYES) {
        ::unlink(newest->file.c_str());
        return std::nullopt;
    }
    return newest;
}

void AdoptRecoveryCopy(const FoundCopy& found) {
    base::RecoveryState& r = base::app().recovery;
    ForgetRecoveryCopy();   // the write the change to the recovered text asked for
    r.file = found.file;
    r.adoptedPage = found.copy.page;
    r.changedAt = found.copy.changedAt;
    scheduleWrite(0);   // claimed at once with this editor's process, so no other editor offers it
}

}   // namespace document
