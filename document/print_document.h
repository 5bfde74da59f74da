// Printing the document as plain lines, page by page, with copies and collation, while a
// progress dialog lets the user cancel the job.
#pragma once

#include <string_view>

#include "platform/edit_control.h"
#include "platform/main_window.h"
#include "platform/printer.h"

namespace document {

struct PageLayout {
    int lineHeight = 0;
    int charactersPerLine = 0;
    int linesPerPage = 0;
    int pages = 0;
    bool operator==(const PageLayout&) const = default;
};

// The page in the printer's default font: lines of one line height, cut at the characters that
// fit across, as many as fit down.
PageLayout LayoutPages(const platform::PrinterMetrics& metrics, int lineCount);

enum class PrintResult {
    Printed,
    Cancelled,   // in the print dialog or from the progress dialog: the user's choice
    Failed,      // the printer or the file refused the job
};

// The print dialog, then the job; the window is disabled while it runs. The title is shown in
// the progress dialog; the job is named after the window's caption.
[[nodiscard]] PrintResult PrintDocument(platform::MainWindow& window, platform::EditControl& edit,
                                        std::string_view title);

}   // namespace document
