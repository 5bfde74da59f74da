// The heading options of a table made from a delimited file.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// "TableInsertDlgBox": check boxes 103 (first row) and 104 (first column), both off at opening.
class TableInsertDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::TableHeadings& headings() const { return headings_; }

private:
    markup::TableHeadings headings_;
};

}   // namespace dialogs
