// The heading-range dialog of Name Headings.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// "HeadingDlgBox": All (101) or Specific (102); the level fields 103 and 104 are enabled only for
// Specific and read as unsigned numbers, 0 when they hold no number.
class HeadingDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::HeadingRange& range() const { return range_; }

private:
    markup::HeadingRange range_;
};

}   // namespace dialogs
