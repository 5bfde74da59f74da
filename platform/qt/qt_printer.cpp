// The QPrinter behind the printing code. A page end only closes the page: the next page is
// begun when something is drawn on it or it is ended too, so a job never ends on a blank page.
#include "platform/qt/qt_printer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/document_codec.h"

namespace platform::qt {

namespace {

class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)),
          font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
          metrics_(font_, printer_.get()) {}

    PrinterMetrics metrics() const override {
        return {metrics_.height(), metrics_.leading(), metrics_.averageCharWidth(), printer_->width(),
                printer_->height()};
    }

    void setAbortProc(std::function<bool()> proc) override { abortProc_ = std::move(proc); }

    int startDoc(std::string_view name) override {
        printer_->setDocName(decodeDocument(name, true));
        if (!painter_.begin(printer_.get())) return SP_ERROR;
        painter_.setFont(font_);
        return 1;
    }

    void textOut(int x, int y, std::string_view text, TextEncoding encoding) override {
        if (!painter_.isActive() || !beginPage()) return;
        painter_.drawText(x, y + metrics_.ascent(), decodeDocument(text, encoding == TextEncoding::Utf8));
    }

    int newFrame() override {
        if (!painter_.isActive() || !beginPage()) return fail();
        pageOpen_ = false;
        if (abortProc_ && !abortProc_()) {
            abort();
            return SP_APPABORT;
        }
        return 1;
    }

    int endDoc() override {
        if (!painter_.isActive()) return SP_ERROR;
        return painter_.end() ? 1 : SP_ERROR;
    }

private:
    bool beginPage() {
        if (pageOpen_) return true;
        pageOpen_ = printer_->newPage();
        return pageOpen_;
    }

    int fail() {
        abort();
        return SP_ERROR;
    }

    // The job is dropped; a PDF file begun for it is removed rather than left cut short.
    void abort() {
        printer_->abort();
        if (painter_.isActive()) painter_.end();
        if (!printer_->outputFileName().isEmpty()) QFile::remove(printer_->outputFileName());
    }

    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    QFontMetrics metrics_;
    QPainter painter_;
    std::function<bool()> abortProc_;
    bool pageOpen_ = true;   // painting begins on the first page
};

}   // namespace

std::unique_ptr<Printer> runPrintDialog(PrintRequest& request, QWidget* owner) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(request.copies);
    printer->setCollateCopies(request.collate);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);   // the whole document is printed
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    request.copies = printer->copyCount();
    request.collate = printer->collateCopies();
    printer->setCopyCount(1);
    return std::make_unique<QtPrinter>(std::move(printer));
}

}   // namespace platform::qt
