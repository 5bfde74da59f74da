// The table dialog's procedure: rows, columns and the two heading choices into the table record.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

inline constexpr const char* TABLE_SIZE_MISSING = "Rows and colums must be set";

// With askSize 1, OK reads rows and columns and keeps the dialog open, with a message, while
// either is 0; with askSize 0 it leaves them alone.
class TableDlgProc final : public platform::DialogProc {
public:
    explicit TableDlgProc(const markup::TableParameters& table) : table_(table) {}
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::TableParameters& table() const { return table_; }

private:
    bool readSize(const platform::DialogHost& host);

    markup::TableParameters table_;
};

}   // namespace dialogs
