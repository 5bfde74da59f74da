// "OptionDlgBox": every option of section Options. The dialog works on its own copy of the
// options, which the caller takes only when the dialog ends with OK.
#pragma once

#include "base/app_state.h"
#include "platform/dialog.h"

namespace dialogs {

class OptionDlgProc final : public platform::DialogProc {
public:
    // previewCanRun: whether a browser can show the page as it is typed; the preview box says
    // what it needs when not.
    OptionDlgProc(const base::Options& options, bool previewCanRun)
        : options_(options), previewCanRun_(previewCanRun) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const base::Options& options() const { return options_; }

private:
    void chooseNoLog(platform::DialogHost& host);
    void chooseLog(platform::DialogHost& host);
    void accept(platform::DialogHost& host);

    base::Options options_;
    bool previewCanRun_;
    int tagCase_ = 0;
    int logChoice_ = 0;
};

}   // namespace dialogs
