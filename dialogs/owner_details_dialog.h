// The owner details dialog ("OwnerDetailDlgBox"): a signature kept in section Owner Details.
#pragma once

#include <functional>
#include <string>

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// Insert hands the fields to the caller and leaves the dialog open; Set Defaults stores them;
// OK closes the dialog without storing anything. The date is taken once, when the dialog opens.
class OwnerDetailDlgProc final : public platform::DialogProc {
public:
    using Insert = std::function<void(const markup::OwnerDetails&)>;
    explicit OwnerDetailDlgProc(Insert insert) : insert_(std::move(insert)) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;

private:
    markup::OwnerDetails fields(const platform::DialogHost& host) const;
    void setDefaults(const platform::DialogHost& host) const;
    void choose(platform::DialogHost& host, int box, bool on);

    Insert insert_;
    std::string dateText_;
    bool credit_ = false, date_ = false;
};

}   // namespace dialogs
