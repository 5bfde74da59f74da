// The print job. The printer asks the abort procedure at every page end; it lets waiting events
// through, so that the progress dialog's Cancel button can stop the job.
#include "document/print_document.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/message_boxes.h"
#include "base/utf8.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/progress.h"
#include "resources/print_template.h"

namespace document {

using namespace platform;

namespace {

// The longest job name the spooler is given.
constexpr int DOCUMENT_NAME_LENGTH = 39;

int printAborted = 0;
DialogHost* printDialog = nullptr;

// Any command of the progress dialog (its Cancel button) cancels the job.
class PrintDialogProc final : public DialogProc {
public:
    MainWindow* owner = nullptr;

    void onCommand(DialogHost& host, int, int) override {
        printAborted = 1;
        if (owner) owner->enableWindow(true);
        printDialog = nullptr;
        host.end(IDCANCEL);
    }
};
PrintDialogProc printDialogProc;

bool ABORTPROC() {
    if (!printAborted) ui().dispatchPendingMessages();
    return printAborted == 0;
}

// The window takes no input while the job runs, and takes it again however the job ends.
class DisabledWindow {
public:
    explicit DisabledWindow(MainWindow& window) : window_(window) { window_.enableWindow(false); }
    ~DisabledWindow() { window_.enableWindow(true); }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    MainWindow& window_;
};

// At most count characters: whole UTF-8 sequences in a UTF-8 text, bytes in any other.
std::string_view firstCharacters(std::string_view text, int count, bool utf8) {
    std::size_t end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += static_cast<std::size_t>(base::characterLength(text, static_cast<int>(end), utf8));
    return text.substr(0, end);
}

class Job {
public:
    Job(Printer& printer, const EditControl& edit, const PageLayout& layout)
        : printer_(printer), edit_(edit), layout_(layout), lineCount_(edit.lineCount()), utf8_(edit.isUtf8()) {}

    // False when a page failed; stops early, without failing, once the user cancelled. A long
    // page shows how many of its pages are done; the progress dialog cancels.
    bool printCopies(int copies, bool collate, std::string_view title) {
        const int outer = collate ? copies : layout_.pages;
        const int inner = collate ? layout_.pages : copies;
        WorkProgress progress("Printing " + std::string(title.empty() ? base::UNTITLED : title), edit_.length(),
                              std::int64_t{outer} * inner, ProgressStyle::BesideDialog);
        for (int i = 0; i < outer; ++i) {
            for (int j = 0; j < inner; ++j) {
                if (printPage(collate ? j : i) < 0) return false;
                if (printAborted) return true;
                (void)progress.advance(std::int64_t{i} * inner + j + 1);
            }
        }
        return true;
    }

private:
    int printPage(int page) {
        const TextEncoding encoding = utf8_ ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        for (int i = 0; i < layout_.linesPerPage; ++i) {
            const int n = layout_.linesPerPage * page + i;
            if (n >= lineCount_) break;
            const std::string line = edit_.line(n);
            printer_.textOut(0, layout_.lineHeight * i, firstCharacters(line, layout_.charactersPerLine, utf8_),
                             encoding);
        }
        return printer_.newFrame();
    }

    Printer& printer_;
    const EditControl& edit_;
    const PageLayout& layout_;
    int lineCount_;
    bool utf8_;
};

std::string documentName(const MainWindow& window) {
    const std::string caption = window.caption();
    return std::string(firstCharacters(caption, DOCUMENT_NAME_LENGTH, base::isValidUtf8(caption)));
}

}   // namespace

PageLayout LayoutPages(const PrinterMetrics& metrics, int lineCount) {
    PageLayout layout;
    // A printer reporting no size for its font or page still gets one line of one character.
    layout.lineHeight = std::max(1, metrics.characterHeight + metrics.externalLeading);
    layout.charactersPerLine = metrics.printableWidth / std::max(1, metrics.averageCharacterWidth);
    layout.linesPerPage = std::max(1, metrics.printableHeight / layout.lineHeight);
    layout.pages = (lineCount + layout.linesPerPage - 1) / layout.linesPerPage;
    return layout;
}

PrintResult PrintDocument(MainWindow& window, EditControl& edit, std::string_view title) {
    PrintRequest request;
    const std::unique_ptr<Printer> printer = ui().choosePrinter(request);
    if (!printer) return PrintResult::Cancelled;
    const PageLayout layout = LayoutPages(printer->metrics(), edit.lineCount());

    DisabledWindow disabled(window);
    printAborted = 0;
    printDialogProc.owner = &window;
    printDialog = ui().openModelessDialog(resources::PrintDlgBox, printDialogProc);
    printDialog->setItemText(resources::IDC_PRINT_TITLE, title.empty() ? base::UNTITLED : title);
    printer->setAbortProc(ABORTPROC);

    bool failed = printer->startDoc(documentName(window)) <= 0;
    if (!failed) failed = !Job(*printer, edit, layout).printCopies(request.copies, request.collate, title);
    // A job whose end cannot be written (a full disk) has failed too.
    if (!failed) failed = printer->endDoc() <= 0;
    if (!printAborted && printDialog) {
        printDialog->end(IDOK);
        printDialog = nullptr;
    }
    if (printAborted) return PrintResult::Cancelled;
    return failed ? PrintResult::Failed : PrintResult::Printed;
}

}   // namespace document
