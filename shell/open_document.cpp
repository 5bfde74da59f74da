// Opening the picked file in place of the document.
#include "shell/open_document.h"

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "document/activity_log.h"
#include "document/document_file.h"
#include "document/recovery.h"
#include "platform/profile.h"
#include "shell/main_title.h"
#include "shell/modified_mark.h"
#include "shell/page_check.h"

namespace shell {

using namespace base;

// Both outcomes run through the same last three steps. After a failed load the path and title are
// empty, so the caption shows the untitled name and no recovery is offered.
void OpenPickedDocument() {
    AppState& s = app();
    if (!document::LoadDocument(*s.editWindow, s.pickedPath)) {
        WarnBox("Could not read file %s!", s.pickedTitle);
        s.currentPath.clear();
        s.currentTitle.clear();
    } else {
        s.currentPath = s.pickedPath;
        s.currentTitle = s.pickedTitle;
        s.lastDirectory = s.currentPath;
        // Cuts the copied path down to its folder in place, before it is written to the settings.
        document::CutToDirectory(s.lastDirectory);
        platform::WritePrivateProfileString("General", "OpenPath", s.lastDirectory, s.settingsPath);
        document::LogActivity(s.currentPath, "Opened");
        PageCheckTextChanged();
    }
    UpdateMainTitle(s.currentTitle);
    // Has to come before the offer: run after it, this would mark recovered text as unmodified and
    // forget its recovery copy.
    MarkUnmodified();
    OfferRecoveredChanges();
}

namespace {

void offer(const std::string& path, std::string_view title) {
    AppState& s = app();
    s.recovery.offerAtShow = false;   // asked now, for the page open now
    const std::optional<document::FoundCopy> found = document::AskToRecover(path, title);
    // Without a copy to take, the text and its unmodified mark stay as they were.
    if (!found) return;
    s.editWindow->setText(found->copy.text);
    s.lineEnds = found->copy.lineEnds;
    // A page check started on the replaced text carries the older revision, so its findings are
    // dropped.
    ++s.revision;
    MarkUnsaved();
    document::AdoptRecoveryCopy(*found);
}

}   // namespace

void OfferRecoveredChanges() {
    if (!app().currentPath.empty()) offer(app().currentPath, app().currentTitle);
}

// The empty path stands for a document that has no file.
void OfferRecoveredUntitledChanges() { offer("", ""); }

}   // namespace shell
