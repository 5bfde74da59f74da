// The options of a table made from a delimited file.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// "TableInsertDlgBox": check boxes 103 (first row) and 104 (first column), both off at opening,
// and 105 (cells hold plain text), on at opening.
class TableInsertDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::TableOptions& options() const { return options_; }

private:
    markup::TableOptions options_;
};

}   // namespace dialogs
