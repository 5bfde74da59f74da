// Recovery copies on the real window: the recovery question, and the kill test. The kill test runs
// the real window (tests/typing/typing_editor.cpp) typing into its page, kills it with SIGKILL,
// and has a new editor recover its changes: after a pause of 1.5 s or more since the last change
// nothing typed is lost; killed while it writes its copy, the last whole copy comes back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/app_state.h"
#include "base/message_box.h"
#include "bench/realistic_page.h"
#include "document/recovery.h"
#include "platform/qt/qt_text.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"
#include "tests/core/planted_copies.h"
#include "tests/core/scoped_environment.h"
#include "tests/gui/real_window.h"
#include "tests/typing/typing_script.h"

using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

using Clock = std::chrono::steady_clock;

class RecoveryWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        environment.set("XDG_STATE_HOME", state.path().string());
    }
    TempDir state;
    testing_support::ScopedEnvironment environment;
};

// The question comes up as the page opens, over the window, and Yes puts the changes in its place.
TEST_F(RecoveryWindowTest, TheQuestionOffersTheChangesBack) {
    const std::string page = dir.file("page.htm");
    writeFile(page, "<P>on disk</P>\r\n");
    const std::string copy =
        testing_support::plantCopy(state.path().string(), testing_support::changesTo(page, "<P>recovered</P>\r\n", 0));
    std::string asked;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool overTheWindow = false;
    gui_support::whenModal([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            asked = platform::qt::toBytes(message->text());
            icon = message->icon();
            for (QAbstractButton* button : message->buttons()) buttons << button->text().remove('&');
            auto* shown = qobject_cast<QMainWindow*>(message->parentWidget());
            overTheWindow = shown && shown->isVisible() && shown->windowHandle()->isExposed();
        }
        gui_support::clickButton(box, "Yes");
    });
    auto opened = openWindow(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }));
    EXPECT_EQ(asked, document::RecoveryQuestion("page.htm", 0, false));
    EXPECT_TRUE(overTheWindow) << "the question came before the window";
    EXPECT_EQ(icon, QMessageBox::Question);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"No", "Yes"}));
    EXPECT_EQ(opened->edit()->text(), "<P>recovered</P>\r\n");
    EXPECT_EQ(base::app().modified, 1);
    EXPECT_EQ(readFile(page), "<P>on disk</P>\r\n");
    // Claimed at once as the window's own copy.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        qtPlatform.background().waitForJobs();
        const auto read = document::ParseRecoveryCopy(readFile(copy));
        return read && read->writer == base::OwnProcess();
    }));
    opened.reset();
}

// A copy that cannot be written (a full disk) shows in the status bar, whole, until one is written.
TEST_F(RecoveryWindowTest, TheStatusBarSaysWhenTheCopyIsNotCurrent) {
    start();
    auto* label = window->findChild<QLabel*>("statusModified");
    ASSERT_TRUE(label);
    const auto shows = [&](const QString& text) {
        return QTest::qWaitFor([&] {
            qtPlatform.background().waitForJobs();
            return label->text() == text;
        });
    };
    {
        testing_support::FullDisk full(4096);
        window->edit()->replaceSelection(std::string(20000, 'a'));
        EXPECT_TRUE(shows("Modified, no recovery copy"));
    }
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "the text is cut";
    QTest::keyClicks(editor(), "b");
    EXPECT_TRUE(shows("Modified"));
}

// One run of the typing editor in a trial folder of its own: its page, settings and state folder.
class TypingEditor {
public:
    TypingEditor(std::string_view page, unsigned seed, int steps) : seed_(seed) {
        writeFile(pagePath(), page);
        writeFile(folder_.file("marquill.ini"), "[Options]\r\nLargePages=1\r\n");
        std::filesystem::create_directory(folder_.file("state"));
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::setenv("XDG_STATE_HOME", folder_.file("state").c_str(), 1);
            ::execl(TYPING_EDITOR_PROGRAM, TYPING_EDITOR_PROGRAM, folder_.file("marquill.ini").c_str(),
                    pagePath().c_str(), std::to_string(seed).c_str(), std::to_string(steps).c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = out[0];
        ::fcntl(output_, F_SETFL, O_NONBLOCK);
    }
    ~TypingEditor() {
        kill();
        if (output_ >= 0) ::close(output_);
    }
    TypingEditor(const TypingEditor&) = delete;
    TypingEditor& operator=(const TypingEditor&) = delete;

    // Reads what it printed so far; false once it has ended on its own or said its text was wrong.
    bool follow() {
        char buffer[4096];
        for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) > 0;)
            lines_.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = lines_.find('\n')) != std::string::npos; lines_.erase(0, end + 1)) {
            const std::string line = lines_.substr(0, end);
            if (line.starts_with("step ")) steps_ = std::atoi(line.c_str() + 5) + 1;
            if (line == "done") done_ = true;
            if (line.starts_with("mismatch")) broken_ = true;
        }
        return !broken_ && ::waitpid(pid_, nullptr, WNOHANG) == 0;
    }
    // True while a file of the recovery folder is open in it: its copy is being written.
    bool writingItsCopy() const {
        const std::string fds = "/proc/" + std::to_string(pid_) + "/fd",
                          folder = folder_.file("state/marquill/recovery");
        std::error_code ignored;
        for (const auto& fd : std::filesystem::directory_iterator(fds, ignored))
            if (std::filesystem::read_symlink(fd.path(), ignored).string().starts_with(folder + "/")) return true;
        return false;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    // What a new editor opening the page shows, its recovery question answered Yes.
    std::string recovered() const {
        testing_support::ScopedEnvironment environment;
        environment.set("XDG_STATE_HOME", folder_.file("state"));
        testing_support::Harness h("", "[Options]\r\nLargePages=1\r\n", pagePath(), {base::IDYES});
        return h.text();
    }
    bool setAsideAny() const {
        const std::string folder = folder_.file("state/marquill/recovery");
        if (!std::filesystem::exists(folder)) return false;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().string().ends_with(".bad")) return true;
        return false;
    }
    std::string pagePath() const { return folder_.file("page.htm"); }
    int steps() const { return steps_; }
    bool done() const { return done_; }
    unsigned seed() const { return seed_; }

private:
    TempDir folder_;
    unsigned seed_;
    pid_t pid_ = -1;
    int output_ = -1;
    std::string lines_;
    int steps_ = 0;
    bool done_ = false, broken_ = false;
};

int trials(const char* variable, int byDefault) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : byDefault;
}

// Long enough for an editor slowed down by a sanitizer build on a busy machine, and by the checks
// of the others, which run in turn.
constexpr auto LONGEST_TRIAL = std::chrono::seconds(120);

// Runs the trials, atOnce at a time: `start` makes one, `due` says when to kill it (given how it
// stands and when it started), `check` looks at what it left.
void runTrials(int count, std::size_t atOnce, const std::function<std::unique_ptr<TypingEditor>(int)>& start,
               const std::function<bool(TypingEditor&, Clock::time_point)>& due,
               const std::function<void(TypingEditor&)>& check) {
    struct Running {
        std::unique_ptr<TypingEditor> editor;
        Clock::time_point started;
    };
    std::vector<Running> running;
    for (int begun = 0; begun < count || !running.empty();) {
        while (begun < count && running.size() < atOnce) running.push_back({start(begun++), Clock::now()});
        for (auto it = running.begin(); it != running.end();) {
            TypingEditor& editor = *it->editor;
            const bool alive = editor.follow();
            if (alive && !due(editor, it->started) && Clock::now() - it->started < LONGEST_TRIAL) {
                ++it;
                continue;
            }
            SCOPED_TRACE(testing::Message() << "seed " << editor.seed() << ", " << editor.steps() << " steps");
            ASSERT_TRUE(alive) << "the typing editor ended or typed something else";
            ASSERT_LT(Clock::now() - it->started, LONGEST_TRIAL) << "the typing editor did not get on";
            editor.kill();
            check(editor);
            it = running.erase(it);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

const std::string SMALL_PAGE = "<HTML>\r\n<BODY>\r\n<P>A page.</P>\r\n";

// Killed at a random moment 1.5 to 2.5 s after its last change: a new editor has every character.
TEST(RecoveryKill, NothingTypedIsLostOnceTheEditorHasPaused) {
    const unsigned base = std::random_device{}();
    std::mt19937 random(base);
    std::map<TypingEditor*, Clock::time_point> killAt;
    int lost = 0;
    runTrials(
        trials("MARQUILL_RECOVERY_TRIALS", 200), 16,
        [&](int trial) {
            const unsigned seed = base + static_cast<unsigned>(trial);
            return std::make_unique<TypingEditor>(SMALL_PAGE, seed, 3 + static_cast<int>(seed % 18));
        },
        [&](TypingEditor& editor, Clock::time_point) {
            if (!editor.done()) return false;
            auto [at, added] = killAt.try_emplace(&editor);
            if (added) at->second = Clock::now() + std::chrono::milliseconds(1500 + random() % 1000);
            return Clock::now() >= at->second;
        },
        [&](TypingEditor& editor) {
            killAt.erase(&editor);
            const std::string expected = typing_support::textAfter(SMALL_PAGE, editor.seed(), editor.steps());
            const std::string got = editor.recovered();
            lost += got != expected;
            EXPECT_EQ(got, expected) << "the new editor lost characters";
        });
    std::cout << "[   INFO   ] seeds from " << base << ": " << lost << " trials lost characters\n";
}

// Killed while it writes its copy of a 1 MB page (a file of the recovery folder open in it): the
// new editor recovers the text after some step, never a torn copy, and sets none aside.
TEST(RecoveryKill, AKillWhileTheCopyIsWrittenLeavesTheLastWholeCopy) {
    const std::string page = bench_support::realisticPage(bench_support::MEGABYTE);
    const unsigned base = std::random_device{}();
    std::set<TypingEditor*> caught;   // killed while writing
    int midWrite = 0, previous = 0;
    runTrials(
        trials("MARQUILL_RECOVERY_WRITE_TRIALS", 40), 8,
        [&](int trial) { return std::make_unique<TypingEditor>(page, base + static_cast<unsigned>(trial), 0); },
        [&](TypingEditor& editor, Clock::time_point started) {
            if (editor.steps() > 0 && editor.writingItsCopy()) return caught.insert(&editor), true;
            return Clock::now() - started > std::chrono::seconds(8);
        },
        [&](TypingEditor& editor) {
            midWrite += caught.erase(&editor) != 0;
            const std::string got = editor.recovered();
            EXPECT_FALSE(editor.setAsideAny()) << "a torn copy was found";
            ASSERT_GE(got.size(), page.size());
            // Each step adds bytes: the size tells which step's text it must be.
            std::string expected = page;
            int step = 0;
            while (expected.size() < got.size() && step <= editor.steps())
                expected += typing_support::stepOf(editor.seed(), step++).bytes;
            EXPECT_TRUE(got == expected) << "recovered " << got.size() << " bytes, not the text after any step";
            previous += step > 0;
        });
    std::cout << "[   INFO   ] seeds from " << base << ": " << midWrite << " kills while a copy was written, "
              << previous << " recovered the copy before\n";
    EXPECT_GT(midWrite, 0) << "no kill fell while a copy was written";
}

}   // namespace
