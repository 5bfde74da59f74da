// The Qt platform's services. Dialogs are owned by the active window, so they stay above it.
#include "platform/qt/qt_platform.h"

#include "platform/qt/qt_help_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMainWindow>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>
#include <QWindow>

#include <algorithm>

#include "platform/program_start.h"
#include "platform/qt/program_style.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_progress.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// The active window, unless it is a modeless dialog that has just closed and is about to go: a
// box it owned would go with it.
QWidget* owner() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    return nullptr;
}

QColor colourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

std::uint32_t rgbOf(const QColor& colour) { return colour.rgb() & 0xFFFFFFu; }

// The font as the font chooser should show it selected: under its real family, with the style
// of that family that has its weight and slant (a family's styles may have names of their own,
// such as "Book", which the chooser would not find by itself).
QFont asListed(QFont font) {
    const QString family = QFontInfo(font).family();
    font.setFamily(family);
    const QStringList styles = QFontDatabase::styles(family);
    const auto same = std::find_if(styles.begin(), styles.end(), [&](const QString& style) {
        const QFont listed = QFontDatabase::font(family, style, font.pointSize());
        return (listed.style() != QFont::StyleNormal) == font.italic() && listed.weight() == font.weight();
    });
    if (same != styles.end()) font.setStyleName(*same);
    return font;
}

}   // namespace

int QtPlatform::messageBox(std::string_view text, std::string_view caption, int style) {
    return showMessageBox(owner(), toQString(text), toQString(caption), style);
}

int QtPlatform::runDialog(const DialogTemplate& dialog, DialogProc& procedure) {
    QtDialog host(dialog, procedure, owner());
    return host.run();
}

DialogHost* QtPlatform::openModelessDialog(const DialogTemplate& dialog, DialogProc& procedure) {
    // A window of its own that only stays above its owner, so that it keeps taking input while
    // the owner is disabled; it goes when the owner goes.
    auto* host = new QtDialog(dialog, procedure, nullptr);
    if (QWidget* window = owner()) {
        host->winId();
        host->windowHandle()->setTransientParent(window->windowHandle());
        QObject::connect(window, &QObject::destroyed, host, &QObject::deleteLater);
    }
    host->showModeless();
    return host;
}

FileDialogResult QtPlatform::chooseFile(const FileDialogRequest& request) { return runFileDialog(request, owner()); }

std::optional<std::uint32_t> QtPlatform::chooseColour(std::uint32_t initial, CustomColours& custom) {
    // The dialog reads the custom colours when it is made and keeps the user's changes in them.
    for (std::size_t i = 0; i < custom.size(); ++i)
        QColorDialog::setCustomColor(static_cast<int>(i), colourOf(custom[i]));
    QColorDialog dialog(colourOf(initial), owner());
    dialog.setObjectName(QStringLiteral("colourDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = rgbOf(QColorDialog::customColor(static_cast<int>(i)));
    if (!accepted) return std::nullopt;
    return rgbOf(dialog.selectedColor());
}

std::optional<base::FontDescription> QtPlatform::chooseFont(const base::FontDescription& initial) {
    QFontDialog dialog(asListed(fontOf(initial)), owner());
    dialog.setObjectName(QStringLiteral("fontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return descriptionOf(dialog.selectedFont());
}

bool QtPlatform::fontInstalled(std::string_view face) {
    const QString family = toQString(face);
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& f) { return f.compare(family, Qt::CaseInsensitive) == 0; });
}

std::unique_ptr<Printer> QtPlatform::choosePrinter(PrintRequest& request) { return runPrintDialog(request, owner()); }

void QtPlatform::dispatchPendingMessages() { QCoreApplication::processEvents(); }

std::time_t QtPlatform::now() { return std::time(nullptr); }

std::tm QtPlatform::localTime(std::time_t time) {
    std::tm result{};
    localtime_r(&time, &result);
    return result;
}

// Our own start rather than QProcess's: it hands the program none of the editor's descriptors.
bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) {
    return StartDetachedProgram(program, arguments, folder);
}

std::string QtPlatform::programPath() {
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

bool QtPlatform::openHelp(const std::string& helpFile) {
    if (!helpWindow_) helpWindow_ = new HelpWindow(owner());
    return helpWindow_->showPage(QFile::decodeName(helpFile.c_str()));
}

std::unique_ptr<Progress> QtPlatform::startProgress(std::string_view label, std::int64_t total, ProgressStyle style) {
    return std::make_unique<QtProgress>(owner(), toQString(label), total, style);
}

void QtPlatform::setWaitCursor(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

bool QtPlatform::applyDialogStyle() {
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style) return false;
    useProgramStyle(style);
    return true;
}

}   // namespace platform::qt
