// "BrowserDlgBox": the dialog that keeps the browser programs, the default and the number of the
// browser's reload command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace dialogs {

// What the dialog shows when it opens.
struct BrowserChoices {
    std::vector<std::string> added;       // the history list, most recent first
    std::vector<std::string> installed;   // offered only while nothing has been added
    std::string defaultBrowser;
    std::string reloadId;   // as stored; empty when there is none
};

// Add... and Set Default are written at once, even when the dialog is then cancelled.
// Implemented by settings/browsers_setup.cpp.
class BrowserWrites {
public:
    virtual ~BrowserWrites() = default;
    virtual void addBrowser(std::string_view path) = 0;
    virtual void setDefaultBrowser(std::string_view path) = 0;
};

class BrowserDlgProc final : public platform::DialogProc {
public:
    BrowserDlgProc(BrowserChoices choices, BrowserWrites& writes) : choices_(std::move(choices)), writes_(writes) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    // The reload number on OK: field 105 as an unsigned number, 0 when it is none.
    unsigned reloadNumber() const { return reloadNumber_; }

private:
    void chooseRadio(platform::DialogHost& host, int id);
    void addBrowser(platform::DialogHost& host);
    void setDefault(platform::DialogHost& host);

    BrowserChoices choices_;
    BrowserWrites& writes_;
    unsigned reloadNumber_ = 0;
};

}   // namespace dialogs
