// Marquill's entry point: the command-line conversions, or the editor's main window.
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "build_settings.h"
#include "document/save_as_command.h"
#include "platform/platform.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/startup.h"
#include "shell/window_class.h"

namespace {

constexpr const char* USAGE =
    "Usage: marquill [FILE]\n"
    "       marquill --save-as FORM INPUT OUTPUT\n"
    "\n"
    "Marquill is an HTML source editor. With FILE it opens that page.\n"
    "\n"
    "  --save-as FORM INPUT OUTPUT  convert INPUT as File > Save As does and write OUTPUT;\n"
    "                               FORM is one of html, text, unix, c, perl, js\n"
    "  --help                       show this help and exit\n"
    "  --version                    show the version and exit\n";

int runEditor(int argc, char** argv, const std::vector<std::string>& arguments) {
    QApplication application(argc, argv);
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = shell::SettingsPathFor(qtPlatform.programPath());

    platform::qt::QtMainWindow window(shell::MainWindowClass());
    window.create(shell::CommandLineOf(arguments));
    shell::LoadCtl3d();
    window.show();
    const int exitCode = application.exec();
    shell::FreeCtl3d();
    platform::installPlatform(nullptr);
    return exitCode;
}

}   // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--help") {
        std::cout << USAGE;
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--version") {
        std::cout << "marquill " << build::version << "\n";
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--save-as")
        return document::RunSaveAsCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), std::cerr);
    return runEditor(argc, argv, arguments);
}
