// The page on disk is what the browser shows: unsaved edits are not saved first.
#include "shell/browser_commands.h"

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "document/file_dialogs.h"
#include "settings/browser_pages.h"
#include "settings/browsers.h"

namespace shell {

// The browser is checked before the page, so when both are missing only the browser warning
// appears. Returns 0 on every path, so the result does not tell whether a page was shown.
std::intptr_t TestPage(std::intptr_t) {
    const std::string browser = settings::BrowserForPages();
    if (browser.empty()) {
        base::WarnBox("No Default Browser", "");
        return 0;
    }
    const std::string& page = base::app().currentPath;
    if (page.empty()) {
        base::WarnBox("Please save file before testing", "");
        return 0;
    }
    settings::ShowPageInBrowser(browser, document::PathToFileUrl(page));
    return 0;
}

std::intptr_t ReloadBrowser(std::intptr_t) {
    const std::string browser = settings::BrowserForPages();
    const std::string& page = base::app().currentPath;
    // Unlike TestPage, a missing browser or an unsaved page ends this silently, without a warning
    // box.
    if (browser.empty() || page.empty()) return 0;
    (void)settings::ReloadPageInBrowser(browser, document::PathToFileUrl(page));
    return 0;
}

}   // namespace shell
