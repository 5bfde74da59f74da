// The real editor window, offscreen, typing into its page by a script until it is killed: the
// program the recovery kill test runs. Arguments: the settings file, the page, the script's seed
// and its number of steps (0: type for ever). After each step it prints "step N" on standard
// output; at the end of the script "done", and it goes on running, idle, until killed. A text
// other than the script's prints "mismatch" and ends with status 3.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"
#include "tests/typing/typing_script.h"

namespace {

struct Typist {
    platform::qt::QtMainWindow* window;
    unsigned seed;
    int steps;
    std::string expected;
    int done = 0;

    void next() {
        const typing_support::Step step = typing_support::stepOf(seed, done);
        platform::EditControl& edit = *window->edit();
        switch (step.how) {
        case typing_support::Step::How::Keys:
            QTest::keyClicks(window->edit()->widget(), QString::fromLatin1(step.bytes.c_str()));
            break;
        case typing_support::Step::How::Enter: QTest::keyClick(window->edit()->widget(), Qt::Key_Return); break;
        case typing_support::Step::How::Insert: edit.replaceSelection(step.bytes); break;
        }
        expected += step.bytes;
        if (edit.text() != expected) {
            std::printf("mismatch %d\n", done);
            std::fflush(stdout);
            std::_Exit(3);
        }
        std::printf("step %d\n", done++);
        if (done == steps) std::printf("done\n");
        std::fflush(stdout);
        if (done != steps) QTimer::singleShot(step.waitMs, [this] { next(); });
    }
};

}   // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    platform::qt::QtPlatform qtPlatform;
    platform::installPlatform(&qtPlatform);
    base::app().settingsPath = argv[1];
    platform::qt::QtMainWindow window(shell::MainWindowClass());
    window.create(argv[2]);
    window.show();
    platform::EditControl& edit = *window.edit();
    edit.setSelection(edit.length(), edit.length());
    Typist typist{&window, static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)), std::atoi(argv[4]), edit.text()};
    QTimer::singleShot(0, [&] { typist.next(); });
    return application.exec();
}
