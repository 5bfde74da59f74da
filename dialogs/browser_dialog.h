// "Browsers Setup...": the dialog that keeps the browser programs, the default and the number
// of the browser's reload command.
#pragma once

#include <cstdint>

#include "platform/dialog.h"

namespace dialogs {

// "BrowserDlgBox": Add and Set Default write at once; OK writes the reload number.
class BrowserDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;

private:
    void chooseRadio(platform::DialogHost& host, int id);
    void addBrowser(platform::DialogHost& host);
    void setDefault(platform::DialogHost& host);
};

// Command 802.
std::intptr_t BrowsersSetup(std::intptr_t);

}   // namespace dialogs
