// The send is a copy of the text and of what names its page, handed to a background job.
#include "shell/live_preview.h"

#include <string>
#include <utility>

#include "base/app_state.h"
#include "document/file_dialogs.h"
#include "platform/background.h"
#include "platform/edit_control.h"
#include "settings/browser_pages.h"
#include "settings/browsers.h"

namespace shell {

namespace {

constexpr int PAUSE_MS = 500;

bool previewWanted(const base::AppState& s) {
    return s.options.PreviewAsYouType != 0 && !s.currentPath.empty() && s.editWindow;
}

void sendPreview();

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
    if (!previewWanted(s)) return;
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
