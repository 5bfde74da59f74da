// The file dialog shows each filter's text exactly and filters by its own patterns, since Qt
// would tidy the text's blanks and read the patterns out of its parentheses. The chosen filter
// is reported by position.
#include "platform/qt/qt_file_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

#include <algorithm>

#include "platform/messages.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// "*.gif;*.jpg" as Qt's name filters; "*.*" means every file, as it does on the 16-bit platform.
QStringList patternsOf(const std::string& pattern) {
    QStringList patterns;
    for (const QString& part : toQString(pattern).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return patterns;
}

class FileDialog final : public QFileDialog {
public:
    FileDialog(const FileDialogRequest& request, QWidget* owner);
    int chosenFilter() const;
    const QString& chosenFile() const { return chosen_; }

    // A name that does not exist may be created when the request allows it, after asking.
    void accept() override;

private:
    QComboBox* filterBox() const { return findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
    void applyPatterns();

    const FileDialogRequest& request_;
    QString chosen_;
};

FileDialog::FileDialog(const FileDialogRequest& request, QWidget* owner) : QFileDialog(owner), request_(request) {
    setObjectName(QStringLiteral("fileDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    const bool open = request.kind != FileDialogKind::Save;
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open && !request.askToCreate ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.title.empty()) setWindowTitle(toQString(request.title));
    setDefaultSuffix(toQString(request.defaultExtension));
    // Without a folder the dialog starts in the current one, not in the one Qt visited last.
    setDirectory(request.initialDirectory.empty() ? QDir::currentPath()
                                                  : QFile::decodeName(request.initialDirectory.c_str()));
    if (!request.fileName.empty()) selectFile(QFile::decodeName(request.fileName.c_str()));

    QStringList texts;
    for (const FileFilter& filter : request.filters) texts << toQString(filter.text);
    if (texts.isEmpty()) return;
    setNameFilters(texts);
    connect(this, &QFileDialog::filterSelected, this, [this] { applyPatterns(); });
    connect(this, &QFileDialog::fileSelected, this, [this](const QString& file) { chosen_ = file; });
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(texts.size())) - 1;
    if (QComboBox* box = filterBox()) {
        // Qt would rewrite a typed name's extension to the chosen filter's; the name stays as typed.
        disconnect(box, &QComboBox::activated, this, nullptr);
        connect(box, &QComboBox::activated, this, [this] { applyPatterns(); });
        for (int i = 0; i < box->count() && i < texts.size(); ++i) box->setItemText(i, texts[i]);
        selectNameFilter(box->itemText(index));
    } else {
        selectNameFilter(nameFilters().value(index));
    }
    applyPatterns();
}

void FileDialog::applyPatterns() {
    auto* model = findChild<QFileSystemModel*>();
    const int index = chosenFilter() - 1;
    if (!model || index < 0) return;
    model->setNameFilters(patternsOf(request_.filters[static_cast<std::size_t>(index)].pattern));
}

int FileDialog::chosenFilter() const {
    const QComboBox* box = filterBox();
    const int index = box ? box->currentIndex() : static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
    return index >= 0 && index < static_cast<int>(request_.filters.size()) ? index + 1 : 0;
}

void FileDialog::accept() {
    if (acceptMode() == QFileDialog::AcceptOpen && request_.askToCreate) {
        const QString file = selectedFiles().value(0);
        if (!file.isEmpty() && !QFileInfo::exists(file)) {
            const QString question = file + QStringLiteral("\nThis file does not exist.\nCreate the file?");
            if (showMessageBox(this, question, windowTitle(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
        }
    }
    QFileDialog::accept();
}

}   // namespace

FileDialogResult runFileDialog(const FileDialogRequest& request, QWidget* owner) {
    FileDialog dialog(request, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty()) return {};
    return {true, QFile::encodeName(dialog.chosenFile()).toStdString(), dialog.chosenFilter()};
}

}   // namespace platform::qt
