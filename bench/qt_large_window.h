// The real main window and a bare QScintilla window with the HTML lexer, side by side, for the
// benchmarks of large pages; and the generated pages at 1, 10 and 100 MB, in files.
#pragma once

#include <benchmark/benchmark.h>

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QMainWindow>

#include <stdlib.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/app_state.h"
#include "bench/qt_bench_support.h"
#include "bench/realistic_page.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/scintilla_edit.h"
#include "shell/window_class.h"

namespace bench_support {

inline constexpr std::int64_t LARGE_SIZES[] = {MEGABYTE, 10 * MEGABYTE, 100 * MEGABYTE};

// Each benchmark at 1, 10 and 100 MB, in milliseconds of real time.
inline void largeSizes(benchmark::internal::Benchmark* b) {
    for (const std::int64_t size : LARGE_SIZES) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

inline const std::filesystem::path& benchFolder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("marquill-bench-large-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

// The generated page of about that many bytes, written once to a file of the run's folder.
inline const std::string& pageFile(std::size_t bytes) {
    static std::map<std::size_t, std::string> files;
    auto [it, added] = files.try_emplace(bytes);
    if (added) {
        it->second = (benchFolder() / ("page-" + std::to_string(bytes) + ".htm")).string();
        std::ofstream(it->second, std::ios::binary) << realisticPage(bytes);
    }
    return it->second;
}

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The editor as a user starts it, with large pages on, its settings and its state in the run's
// folder.
inline platform::qt::QtMainWindow& realWindow() {
    startApplication();
    static platform::qt::QtMainWindow* window = [] {
        ::setenv("XDG_STATE_HOME", benchFolder().c_str(), 1);
        const std::string settings = (benchFolder() / "marquill.ini").string();
        std::ofstream(settings, std::ios::binary) << "[Options]\r\nLargePages=1\r\n";
        base::app().settingsPath = settings;
        auto* w = new platform::qt::QtMainWindow(shell::MainWindowClass());
        w->create("");
        w->resize(1000, 700);
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

// QScintilla as it comes, with the HTML lexer, in a window of the same size.
inline QsciScintilla& bareWindow() {
    startApplication();
    static QsciScintilla* edit = [] {
        auto* window = new QMainWindow;
        auto* e = new QsciScintilla(window);
        e->setLexer(new QsciLexerHTML(e));
        e->setUtf8(true);
        window->setCentralWidget(e);
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
        return e;
    }();
    return *edit;
}

// The bare window takes a text as QScintilla's own programs load one: undo collection off, the
// bytes added in one call.
inline void setBareText(QsciScintilla& edit, const std::string& bytes) {
    edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    edit.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    edit.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, bytes.size(), bytes.data());
    edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    edit.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
}

inline void paintNow(QWidget* edit) {
    static_cast<QAbstractScrollArea*>(edit)->viewport()->repaint();
    QApplication::processEvents();
}

}   // namespace bench_support
