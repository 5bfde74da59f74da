// The send is a copy of the text and of what names its page, handed to a background job.
#include "shell/live_preview.h"

#include <string>
#include <utility>

#include "base/app_state.h"
#include "document/file_dialogs.h"
#include "platform/background.h"
#include "platform/edit_control.h"
#include "platform/main_window.h"
#include "platform/relay_client.h"
#include "settings/browser_pages.h"
#include "settings/browsers.h"

namespace shell {

namespace {

constexpr int PAUSE_MS = 500;

bool previewWanted(const base::AppState& s) {
    return s.options.PreviewAsYouType != 0 && !s.currentPath.empty() && s.editWindow;
}

void sendPreview();

// A page larger than a preview carries is not previewed; the user is told once, not at every pause.
bool fitsPreview(base::AppState& s) {
    const bool fits = static_cast<std::size_t>(s.editWindow->length()) <= platform::MAX_PREVIEW_BYTES;
    if (fits) {
        s.previewTooLargeNoted = false;
    } else if (!std::exchange(s.previewTooLargeNoted, true) && s.mainWindow) {
        s.mainWindow->showStatusNote("Preview as you type is off for this page: pages over 64 MB are not previewed");
    }
    return fits;
}

void previewSent() {
    base::AppState& s = base::app();
    s.previewSending = false;
    if (std::exchange(s.previewDue, false)) sendPreview();
}

void sendPreview() {
    base::AppState& s = base::app();
    if (s.previewSending) {
        s.previewDue = true;
        return;
    }
    if (!previewWanted(s) || !fitsPreview(s)) return;
    std::string browser = settings::BrowserForPages();
    if (!settings::IsChromiumFamily(browser)) return;
    s.previewSending = true;
    platform::background().run([browser = std::move(browser), url = document::PathToFileUrl(s.currentPath),
                                text = s.editWindow->text(), utf8 = s.editWindow->isUtf8()]() -> platform::Finish {
        (void)settings::PreviewPageInBrowser(browser, url, text, utf8);
        return previewSent;
    });
}

}   // namespace

void NotePreviewChange() {
    if (previewWanted(base::app()))
        platform::background().startTimer(platform::QuietTimer::Preview, PAUSE_MS, sendPreview);
}

}   // namespace shell
