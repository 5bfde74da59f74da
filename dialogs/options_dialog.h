// "OptionDlgBox": every option of section Options. The dialog works on its own copy of the
// options, which the caller takes only when the dialog ends with OK.
#pragma once

#include "base/app_state.h"
#include "platform/dialog.h"

namespace dialogs {

class OptionDlgProc final : public platform::DialogProc {
public:
    explicit OptionDlgProc(const base::Options& options) : options_(options) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const base::Options& options() const { return options_; }

private:
    void chooseNoLog(platform::DialogHost& host);
    void chooseLog(platform::DialogHost& host);
    void accept(platform::DialogHost& host);

    base::Options options_;
    int tagCase_ = 0;
    int logChoice_ = 0;
};

}   // namespace dialogs
