// Marquill's entry point: the command-line conversions, or the editor's main window.
#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "build_settings.h"
#include "document/save_as_command.h"
#include "platform/platform.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "shell/window_class.h"

namespace {

int runEditor(int argc, char** argv, const std::string& file) {
    // Qt sees only the words before "--": after it every word is the file's, even "-style".
    int qtArgc = static_cast<int>(std::find(argv, argv + argc, std::string_view("--")) - argv);
    QApplication application(qtArgc, argv);
    // Message boxes and dialogs carry the program's icon; the desktop finds its entry by this name.
    QApplication::setWindowIcon(platform::qt::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.marquill"));
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = shell::SettingsPathFor(qtPlatform.programPath());

    platform::qt::QtMainWindow window(shell::MainWindowClass());
    window.create(file);
    shell::LoadCtl3d();
    window.show();
    const int exitCode = application.exec();
    shell::FreeCtl3d();
    platform::installPlatform(nullptr);
    return exitCode;
}

// 0 once standard output has taken everything; 1, with a message, when any of it was lost.
int finishOutput() {
    std::cout.flush();
    if (std::cout) return 0;
    std::cerr << "marquill: cannot write to standard output: " << std::strerror(errno) << '\n';
    return 1;
}

}   // namespace

int main(int argc, char** argv) {
    const shell::ProgramRequest request = shell::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (request.kind) {
    case shell::ProgramRequest::Kind::Help: std::cout << shell::USAGE_TEXT; return finishOutput();
    case shell::ProgramRequest::Kind::Version:
        std::cout << "marquill " << build::version << "\n";
        return finishOutput();
    case shell::ProgramRequest::Kind::SaveAs: return document::RunSaveAsCommand(request.saveAsWords, std::cerr);
    case shell::ProgramRequest::Kind::UnknownOption:
        std::cerr << "marquill: unknown option " << request.option << "\n" << shell::USAGE_TEXT;
        return 2;
    case shell::ProgramRequest::Kind::Edit: break;
    }
    return runEditor(argc, argv, request.file);
}
