// A printer in memory: it records every page and line of a job, and can be made to refuse the
// start or a page as a failing printer does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace platform::headless {

struct PrintedLine {
    int x = 0, y = 0;
    std::string text;
    bool operator==(const PrintedLine&) const = default;
};

struct PrintJob {
    std::string name;                              // given at the start
    std::vector<std::vector<PrintedLine>> pages;   // the pages ended so far
    bool ended = false;                            // the end of the job was reached
    bool aborted = false;                          // the abort procedure stopped it
};

// What the user picks in the print dialog and how the chosen printer behaves.
struct PrinterAnswer {
    int copies = 1;
    bool collate = true;
    // 60 lines of 12 pixels and 80 characters of 10 pixels a page.
    PrinterMetrics metrics{10, 2, 10, 800, 720};
    bool refuseStart = false;
    int refusePage = 0;   // the page end, counted from 1, that fails; 0 for none
    bool refuseEnd = false;
};

class HeadlessPrinter final : public Printer {
public:
    HeadlessPrinter(const PrinterAnswer& answer, PrintJob& job) : answer_(answer), job_(job) {}

    PrinterMetrics metrics() const override { return answer_.metrics; }
    void setAbortProc(std::function<bool()> proc) override { abortProc_ = std::move(proc); }
    int startDoc(std::string_view name) override;
    void textOut(int x, int y, std::string_view text, TextEncoding encoding) override;
    int newFrame() override;
    int endDoc() override;

private:
    PrinterAnswer answer_;
    PrintJob& job_;
    std::function<bool()> abortProc_;
    std::vector<PrintedLine> page_;
    bool started_ = false;
    bool gone_ = false;
};

}   // namespace platform::headless
