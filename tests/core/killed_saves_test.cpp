// Saves killed at any moment of writing a page in place (a page with two hard links): killed at
// random, and at each file call of the command-line save, before it, after it and half-way through
// a write. Whatever the kill leaves, the next save into the folder or the next start of the editor
// gives back a page holding its old or its new bytes, and leaves no copy behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "tests/core/child_process.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"
#include "tests/core/random_kills.h"

namespace {

using namespace testing_support;

// 200 in the suite; MARQUILL_KILL_TRIALS asks for more.
int trials() {
    const char* asked = std::getenv("MARQUILL_KILL_TRIALS");
    return asked ? std::atoi(asked) : 200;
}

// A folder holding page.htm, a second name of it, and another page, the old bytes in the page.
struct LinkedPage {
    explicit LinkedPage(const std::string& bytes) {
        writeFile(page, bytes);
        EXPECT_EQ(::link(page.c_str(), linked.c_str()), 0);
        writeFile(other, "other");
    }
    // The page holds the old or the new bytes under both names, and nothing else is in the folder.
    void expectWhole(const std::string& oldBytes, const std::string& newBytes) const {
        const std::string bytes = readFile(page);
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "the page is torn: " << bytes.size() << " bytes";
        EXPECT_EQ(statusOf(page).st_ino, statusOf(linked).st_ino) << "the names no longer share the file";
        EXPECT_EQ(namesIn(files.path().string()), (std::set<std::string>{"page.htm", "linked.htm", "other.htm"}));
    }
    bool copyLeft() const {
        for (const std::string& name : namesIn(files.path().string()))
            if (name.starts_with(".marquill-copy-")) return true;
        return false;
    }
    TempDir files;
    const std::string page = files.file("page.htm"), linked = files.file("linked.htm"), other = files.file("other.htm");
};

// The old bytes are longer than the new, so that a kill between the write and the truncation
// leaves new bytes followed by old ones; the pages of the command line fit the size limit.
const std::string OLD_BYTES = std::string(300000, 'o') + "end of the old page";
const std::string NEW_BYTES = std::string(200000, 'n') + "end of the new page";
const std::string OLD_PAGE = std::string(23000, 'o') + "end of the old page";
const std::string NEW_PAGE = std::string(7000, 'n') + "end of the new page";

TEST(KilledSaves, RandomKillsOfAnInPlaceSaveAreRepairedByTheNextSave) {
    LinkedPage folder(OLD_BYTES);
    RandomKills kills([&] { return base::ReplaceFile(folder.page, NEW_BYTES) ? 0 : 1; });
    SCOPED_TRACE(kills.description());
    int torn = 0, copies = 0;
    for (int i = 0; i < trials(); ++i) {
        SCOPED_TRACE(testing::Message() << "kill " << i);
        ASSERT_TRUE(base::ReplaceFile(folder.page, OLD_BYTES));
        kills.killOne();
        const std::string bytes = readFile(folder.page);
        const bool whole = bytes == OLD_BYTES || bytes == NEW_BYTES;
        torn += !whole;
        copies += folder.copyLeft();
        ASSERT_TRUE(whole || folder.copyLeft()) << "a torn page without its safety copy";

        ASSERT_TRUE(base::ReplaceFile(folder.other, "other"));   // the next save into the folder
        folder.expectWhole(OLD_BYTES, NEW_BYTES);
        if (HasFailure()) break;
    }
    std::cout << "[   INFO   ] " << trials() << " kills: " << torn << " torn pages and " << copies
              << " safety copies left by the kills, all repaired\n";
}

// Each kill is repaired in turn by a command-line save of another page into the folder and by a
// start of the editor on the page, which shows its old or its new bytes.
TEST(KilledSaves, AKillAtEachFileCallOfTheCommandLineSaveIsRepaired) {
    TempDir source;
    writeFile(source.file("new.htm"), NEW_PAGE);
    writeFile(source.file("other.htm"), "other");
    int kills = 0;
    for (const char* when : {"before", "after", "half"}) {
        for (int call = 1;; ++call) {
            SCOPED_TRACE(testing::Message() << "killed " << when << " file call " << call);
            LinkedPage folder(OLD_PAGE);
            ChildOptions options;
            options.environment = environmentWithFileFaults({"MARQUILL_KILL_AT=" + std::to_string(call) + ":" + when});
            const ChildResult save =
                runChild({MARQUILL_PROGRAM, "--save-as", "html", source.file("new.htm"), folder.page}, options);
            if (save.exitCode == 0) break;   // the save ran to its end before the planned call
            ASSERT_EQ(save.exitCode, -1) << save.err;
            ++kills;
            const std::string bytes = readFile(folder.page);
            ASSERT_TRUE(bytes == OLD_PAGE || bytes == NEW_PAGE || folder.copyLeft())
                << "a torn page without its safety copy";
            if (kills % 2 == 0) {
                const ChildResult next =
                    runChild({MARQUILL_PROGRAM, "--save-as", "html", source.file("other.htm"), folder.other});
                ASSERT_EQ(next.exitCode, 0) << next.err;
            } else {
                Harness editor("", "", folder.page);
                EXPECT_TRUE(editor.text() == OLD_PAGE || editor.text() == NEW_PAGE) << "the editor shows a torn page";
            }
            folder.expectWhole(OLD_PAGE, NEW_PAGE);
            if (HasFailure()) return;
        }
    }
    std::cout << "[   INFO   ] " << kills << " kills at file calls, all repaired\n";
    EXPECT_GT(kills, 30) << "the plan did not reach the save's file calls";
}

// A page in a folder the user cannot write keeps its safety copy in the recovery folder; the
// next start of the editor repairs the page from there. As root the saver is nobody, since root
// writes any folder.
TEST(KilledSaves, ACopyInTheRecoveryFolderIsRepairedAtTheNextStart) {
    TempDir files;
    ASSERT_EQ(::chmod(files.path().c_str(), 0755), 0);
    const uid_t user = runningAsRoot() ? NOBODY : ::geteuid();
    const std::string folder = files.file("readonly"), page = folder + "/page.htm", state = files.file("state");
    const std::string recovery = state + "/marquill/recovery";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(::chown(state.c_str(), user, static_cast<gid_t>(-1)), 0);
    writeFile(files.file("new.htm"), NEW_PAGE);
    writeFile(page, OLD_PAGE);
    ASSERT_EQ(::chown(page.c_str(), user, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const auto asUser = [&](std::vector<std::string> argv) {
        if (runningAsRoot()) argv.insert(argv.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        return argv;
    };
    const auto copiesLeft = [&] { return std::filesystem::exists(recovery) ? namesIn(recovery).size() : 0; };
    int torn = 0;
    for (int call = 1;; ++call) {
        SCOPED_TRACE(testing::Message() << "killed half-way through file call " << call);
        writeFile(page, OLD_PAGE);
        ChildOptions options;
        options.environment = environmentWithFileFaults(
            {"MARQUILL_KILL_AT=" + std::to_string(call) + ":half", "XDG_STATE_HOME=" + state});
        const ChildResult save =
            runChild(asUser({MARQUILL_PROGRAM, "--save-as", "html", files.file("new.htm"), page}), options);
        if (save.exitCode == 0) break;
        ASSERT_EQ(save.exitCode, -1) << save.err;
        const std::string bytes = readFile(page);
        const bool whole = bytes == OLD_PAGE || bytes == NEW_PAGE;
        ASSERT_TRUE(whole || copiesLeft() == 1) << "a torn page without its safety copy";
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"page.htm"});
        torn += !whole;
        const auto started = runInChild(
            [&] {
                ::setenv("XDG_STATE_HOME", state.c_str(), 1);
                Harness editor;
                return 0;
            },
            {.unprivileged = true});
        ASSERT_EQ(started, 0);
        const std::string after = readFile(page);
        EXPECT_TRUE(whole ? after == bytes : after == OLD_PAGE) << "the start left " << after.size() << " bytes";
        EXPECT_EQ(copiesLeft(), 0u) << "the safety copy was left";
        if (HasFailure()) break;
    }
    EXPECT_GT(torn, 0) << "no kill fell into the write of the page";
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
}

}   // namespace
