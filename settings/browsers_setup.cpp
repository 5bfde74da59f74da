// Command 802: the setup dialog fed from [Browsers] and the machine's installed browsers.
#include "settings/browsers.h"

#include "dialogs/browser_dialog.h"
#include "platform/platform.h"
#include "resources/browser_template.h"
#include "settings/installed_browsers.h"

namespace settings {

namespace {

class StoredBrowsers final : public dialogs::BrowserWrites {
public:
    void addBrowser(std::string_view path) override { AddBrowserToHistory(path); }
    void setDefaultBrowser(std::string_view path) override { WriteDefaultBrowser(path); }
};

}   // namespace

std::intptr_t BrowsersSetup(std::intptr_t) {
    dialogs::BrowserChoices choices{ReadBrowserHistory(), {}, ReadDefaultBrowser(), ReadReloadId()};
    // The machine is searched only when there is nothing else to show.
    if (choices.added.empty()) choices.installed = InstalledBrowsers();
    StoredBrowsers writes;
    dialogs::BrowserDlgProc procedure(std::move(choices), writes);
    if (platform::ui().runDialog(resources::BrowserDlgBox, procedure) == 1) WriteReloadId(procedure.reloadNumber());
    return 0;
}

}   // namespace settings
