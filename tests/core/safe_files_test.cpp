// Saving and reading on real files with real obstacles: FIFOs, device nodes, links, modes and
// owners, full disks, unwritable folders, and saves killed half-way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/commands.h"
#include "base/descriptor.h"
#include "base/file_read.h"
#include "document/conversions.h"
#include "document/document_file.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "tests/core/child_process.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"
#include "tests/core/random_kills.h"

namespace {

using namespace testing_support;
using platform::FileDialogResult;

// Saves and reads through the editor's commands, the base file functions and the built programs,
// against obstacles made in temporary folders, then checks the messages, the bytes, the modes and
// the names left beside the file. Harness runs the editor in the process: a test puts the answer
// of the file dialog, built by chose, into fileAnswers before it sends the command. Work that may
// hang, must run without root's rights or is to be killed goes to a child process, whose exit code
// 0 means success. Rows and tests whose obstacle needs root are skipped with a reason.
FileDialogResult chose(const std::string& path, int filter = 1) { return {true, path, filter}; }

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// GTEST_SKIP would leave the whole test, so a single row that cannot be made is reported in the
// same style on standard output and the caller goes on with the next.
void skipRow(std::string_view row, std::string_view reason) {
    std::cout << "[ SKIPPED  ] row \"" << row << "\": " << reason << '\n';
}

// Something that is not a regular file, made at path; false (with the reason) where the test cannot make it.
struct NonRegular {
    std::string_view rule;
    // The reason is what skipRow prints after a false result; only the device row fills it in.
    bool (*make)(const std::string& path, std::string& reason);
    // The type of the name itself, links not followed: the row with a link expects S_IFLNK, not
    // the FIFO behind it.
    mode_t type;
    std::string_view reason;   // the second line of the message
};

const NonRegular NON_REGULAR[] = {
    {"a FIFO", [](const std::string& p, std::string&) { return ::mkfifo(p.c_str(), 0644) == 0; }, S_IFIFO,
     "Not a regular file"},
    {"a folder", [](const std::string& p, std::string&) { return ::mkdir(p.c_str(), 0755) == 0; }, S_IFDIR,
     "Is a directory"},
    {"a device node",
     [](const std::string& p, std::string& reason) {
         // Set before the attempt, so that it is there when mknod fails.
         reason = "making a device node needs root";
         return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;   // as /dev/null
     },
     S_IFCHR, "Not a regular file"},
    {"a link to a FIFO",
     [](const std::string& p, std::string&) {
         // For target.htm the FIFO is target.htm.fifo, so the save has to look through the link to
         // find what it must refuse.
         return ::mkfifo((p + ".fifo").c_str(), 0644) == 0 && ::symlink((p + ".fifo").c_str(), p.c_str()) == 0;
     },
     S_IFLNK, "Not a regular file"},
};

TEST(SafeSaving, RefusesAnythingButARegularFile) {
    for (const NonRegular& c : NON_REGULAR) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        const std::string target = files.file("target.htm");
        std::string reason;
        if (!c.make(target, reason)) {
            skipRow(c.rule, reason);
            continue;
        }
        // Listed once the obstacle is there, so any difference later is something a refused save
        // left behind or took away.
        const auto before = namesIn(files.path());

        Harness h("text|");
        h.platform.fileAnswers = {chose(target)};
        EXPECT_EQ(h.command(base::CMD_SAVE_AS), 0);
        // The editor's message has the bare file name, while the command line below repeats the
        // path it was given.
        const std::string message = "Could not write file target.htm\n" + std::string(c.reason);
        EXPECT_TRUE(contains(h.messageTexts(), message)) << h.messageTexts().back();

        writeFile(files.file("in.htm"), "<p>");
        // The same target again through the real program, since the command line must refuse it as
        // the editor does, with exit code 1.
        const ChildResult cli = runChild({MARQUILL_PROGRAM, "--save-as", "html", files.file("in.htm"), target});
        EXPECT_EQ(cli.exitCode, 1);
        EXPECT_EQ(cli.err, "Could not write file " + target + "\n" + std::string(c.reason) + "\n");

        // Only the type bits count. A new file renamed over a FIFO would show here as S_IFREG.
        EXPECT_EQ(statusOf(target).st_mode & S_IFMT, c.type) << "the obstacle was replaced";
        auto after = namesIn(files.path());
        // The test wrote this input itself after the first listing.
        after.erase("in.htm");
        EXPECT_EQ(after, before);
    }
}

TEST(SafeSaving, FollowsLinksToTheFileTheyName) {
    struct Case {
        std::string_view rule;
        std::vector<std::pair<std::string, std::string>> links;   // name, what it points to
        std::string written;                                      // the file that takes the bytes
    };
    const Case cases[] = {
        {"a link", {{"page.htm", "real/target.htm"}}, "real/target.htm"},
        {"a link naming a file that does not exist yet", {{"page.htm", "real/made.htm"}}, "real/made.htm"},
        {"a link to a link", {{"page.htm", "middle.htm"}, {"middle.htm", "real/target.htm"}}, "real/target.htm"},
        {"a link relative to its own folder",
         {{"page.htm", "real/up.htm"}, {"real/up.htm", "../real/target.htm"}},
         "real/target.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        std::filesystem::create_directory(files.path() / "real");
        writeFile(files.file("real/target.htm"), "old");
        // The targets go into the links as they stand, and the system resolves a relative one from
        // the link's own folder. So real/up.htm holding ../real/target.htm names real/target.htm,
        // while the same text taken from the folder of page.htm would lead out of the test's
        // folder.
        for (const auto& [name, points] : c.links) ASSERT_EQ(::symlink(points.c_str(), files.file(name).c_str()), 0);

        Harness h("new|");
        h.platform.fileAnswers = {chose(files.file("page.htm"))};
        EXPECT_EQ(h.command(base::CMD_SAVE_AS), 1);
        EXPECT_EQ(readFile(files.file(c.written)), "new");
        // Each name must still be a link: a rename over page.htm itself would put a regular file
        // there and leave the real target with its old bytes.
        for (const auto& link : c.links) EXPECT_TRUE(S_ISLNK(statusOf(files.file(link.first)).st_mode));
    }

    TempDir loop;
    // The two links name each other, so following them never ends and the system gives up with
    // ELOOP, whose text is the message's second line.
    ASSERT_EQ(::symlink("b.htm", loop.file("a.htm").c_str()), 0);
    ASSERT_EQ(::symlink("a.htm", loop.file("b.htm").c_str()), 0);
    Harness h("text|");
    h.platform.fileAnswers = {chose(loop.file("a.htm"))};
    EXPECT_EQ(h.command(base::CMD_SAVE_AS), 0);
    EXPECT_EQ(h.messageTexts().back(), "Could not write file a.htm\nToo many levels of symbolic links");
}

TEST(SafeSaving, BackupCopiesAndAFailedSaveKeepsThePage) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "old");
    // A mode narrower than the 0644 that new files get under the usual umask, so a page or backup
    // made without copying it would be noticed.
    ASSERT_EQ(::chmod(page.c_str(), 0600), 0);
    Harness h("", "[Options]\r\nBackup=1\r\n", page);
    h.typeOver(std::string(20000, 'n'));
    {
        // The page is 20000 bytes and the limit 4096, so the save breaks off part-way. The limit
        // ends with this block, and the same save is tried again without it.
        FullDisk full(4096);
        EXPECT_EQ(h.command(base::CMD_SAVE), 0);
    }
    EXPECT_EQ(readFile(page), "old") << "the failed save lost the page";
    // The backup is there although the save failed, because it is made before the page is
    // replaced.
    EXPECT_EQ(readFile(files.file("page.bak")), "old");
    EXPECT_EQ(namesIn(files.path().string()), (std::set<std::string>{"page.htm", "page.bak"}));

    EXPECT_EQ(h.command(base::CMD_SAVE), 1);
    EXPECT_EQ(readFile(page), std::string(20000, 'n'));
    // Still the bytes from before the first attempt: the page on the disk had not changed, so the
    // second save backs up the same "old".
    EXPECT_EQ(readFile(files.file("page.bak")), "old");
    EXPECT_EQ(statusOf(page).st_mode & 07777, 0600u) << "the saved page lost its mode";
    EXPECT_EQ(statusOf(files.file("page.bak")).st_mode & 07777, 0600u) << "the backup shows a private page";
}

TEST(SafeSaving, NewFilesTakeTheUmask) {
    // Each pair is a umask and the mode it leaves of 0666: 022 takes the write bits of group and
    // others and gives 0644, 077 takes all of theirs and gives 0600.
    const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}};
    for (const auto& [umask, mode] : cases) {
        SCOPED_TRACE(umask);
        TempDir files;
        // The umask belongs to the whole process. It is put back before the assertion, which on
        // failure would return from the test and leave it changed for the tests that follow.
        const mode_t saved = ::umask(umask);
        const bool written = static_cast<bool>(base::ReplaceFile(files.file("new.htm"), "x"));
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(statusOf(files.file("new.htm")).st_mode & 07777, mode);
    }
}

// A file system without modes (FAT through FUSE, some network mounts) answers fchmod with ENOSYS
// or EPERM: the save goes on, as cp does, and only bytes that cannot be written still fail it.
TEST(SafeSaving, AFileSystemWithoutModesIsWrittenAllTheSame) {
    for (const int error : {ENOSYS, EPERM}) {
        for (const bool exists : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::strerror(error) << (exists ? ", over a page" : ", a new page"));
            TempDir files;
            writeFile(files.file("in.htm"), "<p>new");
            if (exists) writeFile(files.file("page.htm"), "old");
            ChildOptions options;
            // The error reaches the child as a number in its environment, and the same options
            // serve both runs below, so the second save meets the failing fchmod and the size
            // limit together.
            options.environment = environmentWithFileFaults({"MARQUILL_FCHMOD_ERRNO=" + std::to_string(error)});
            const std::vector<std::string> save{MARQUILL_PROGRAM, "--save-as", "html", files.file("in.htm"),
                                                files.file("page.htm")};
            const ChildResult saved = runChild(save, options);
            EXPECT_EQ(saved.exitCode, 0) << saved.err;
            EXPECT_EQ(readFile(files.file("page.htm")), "<p>new");

            writeFile(files.file("in.htm"), std::string(20000, 'n'));
            // 20000 bytes against a limit of 4096: the write itself now fails, and this error must
            // be reported although the one from fchmod was passed over.
            options.fileSizeLimit = 4096;
            const ChildResult full = runChild(save, options);
            EXPECT_EQ(full.exitCode, 1);
            EXPECT_EQ(full.err, "Could not write file " + files.file("page.htm") + "\nFile too large\n");
            // The page still has the bytes of the first run, in the rows where that run made it as
            // well as where it replaced an old one.
            EXPECT_EQ(readFile(files.file("page.htm")), "<p>new");
            EXPECT_EQ(namesIn(files.path().string()), (std::set<std::string>{"in.htm", "page.htm"}));
        }
    }
}

// The second line of the message is the system's reason, for the real obstacles the test can make:
// a full file system and a read-only one need root to mount; a folder the user may not write is
// one of root's as nobody.
TEST(SafeSaving, TheMessageGivesTheSystemsReason) {
    struct Case {
        std::string_view rule;
        std::function<bool(const std::string& folder)> obstruct;   // false where the test cannot
        std::string_view reason;
    };
    const Case cases[] = {
        {"a full file system",
         [](const std::string& folder) {
             if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) return false;
             // The filler is four times the size of the file system, so it takes all the room
             // there is and leaves none for the page.
             writeFile(folder + "/filler", std::string(std::size_t{64} * 1024, 'f'));
             return true;
         },
         "No space left on device"},
        {"a read-only file system",
         [](const std::string& folder) {
             // Mounted writable first and then remounted read-only, which changes this one mount
             // and nothing of the file system around it.
             return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") == 0 &&
                    ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         "Read-only file system"},
        {"a folder the user may not write",
         [](const std::string& folder) { return ::chmod(folder.c_str(), 0755) == 0; }, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        // The child runs as nobody and has to pass through this folder to reach the one inside it.
        ASSERT_EQ(::chmod(files.path().c_str(), 0755), 0);
        const std::string folder = files.file("folder");
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        // The order matters: without root the obstacle is not even tried, so nothing is half made
        // when the row is skipped.
        if (!runningAsRoot() || !c.obstruct(folder)) {
            skipRow(c.rule, "the obstacle needs root to make");
            continue;
        }
        // The message is compared inside the child, because the harness and its messages live
        // there and only the exit code comes back.
        const auto shown = runInChild(
            [&] {
                Harness h("text|");
                h.platform.fileAnswers = {chose(folder + "/page.htm")};
                return h.command(base::CMD_SAVE_AS) == 0 &&
                               h.messageTexts().back() == "Could not write file page.htm\n" + std::string(c.reason)
                           ? 0
                           : 1;
            },
            {.unprivileged = true});
        EXPECT_EQ(shown, 0) << "the message did not give the reason";
        ::umount2(folder.c_str(), MNT_DETACH);
    }
}

// Hard links: the save writes in place, so every name shows the new bytes; a write that fails
// there is undone, and its safety copy removed either way.
TEST(SafeSaving, HardLinksKeepSharingTheFile) {
    TempDir files;
    const std::string page = files.file("page.htm"), other = files.file("other.htm");
    writeFile(page, "old");
    ASSERT_EQ(::link(page.c_str(), other.c_str()), 0);
    ASSERT_TRUE(base::ReplaceFile(page, "new"));
    EXPECT_EQ(readFile(other), "new");
    // The same inode under both names shows that the bytes were written into the file. A rename
    // would have given page.htm a new inode and left other.htm with "old".
    EXPECT_EQ(statusOf(page).st_ino, statusOf(other).st_ino);
    {
        FullDisk full(4096);
        // The limit lets 4096 of the 20000 bytes through, so the shared file may already be
        // overwritten when the write fails, and "new" has to be put back from the safety copy.
        EXPECT_FALSE(base::ReplaceFile(page, std::string(20000, 'x')));
    }
    EXPECT_EQ(readFile(page), "new");
    EXPECT_EQ(readFile(other), "new");
    // Neither a temporary file nor the safety copy remains, after the save that worked or the one
    // that failed.
    EXPECT_EQ(namesIn(files.path().string()), (std::set<std::string>{"page.htm", "other.htm"}));
}

TEST(SafeSaving, RootKeepsTheOwnerAndGroup) {
    if (!runningAsRoot()) GTEST_SKIP() << "giving a file another owner needs root";
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "old");
    // Given away after the writing, so that a file root makes anew would belong to root and fail
    // the checks below unless the save passes the owner and group on.
    ASSERT_EQ(::chown(page.c_str(), NOBODY, NOGROUP), 0);
    ASSERT_TRUE(base::ReplaceFile(page, "new"));
    EXPECT_EQ(readFile(page), "new");
    EXPECT_EQ(statusOf(page).st_uid, NOBODY);
    EXPECT_EQ(statusOf(page).st_gid, NOGROUP);
}

// Run as an ordinary user: as root the test drops to nobody in a child, since root writes any folder.
TEST(SafeSaving, WritesInPlaceWhereARenameCannotKeepWhatMatters) {
    TempDir files;
    ASSERT_EQ(::chmod(files.path().c_str(), 0755), 0);
    // The user the child acts as, which must own the state folder: its mode 0700 shuts out
    // everybody else.
    const uid_t user = runningAsRoot() ? NOBODY : ::geteuid();
    // The child's state folder, where copies go that cannot go beside the file, and its TMPDIR,
    // where none goes.
    const std::string state = files.file("state"), spare = files.file("spare");
    ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
    // A group of -1 leaves the group as it is. For an ordinary user this gives the folder to its
    // present owner, which is allowed.
    ASSERT_EQ(::chown(state.c_str(), user, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::mkdir(spare.c_str(), 0777), 0);
    // The umask cut the mode given to mkdir. With the full 0777 a copy wrongly sent here would be
    // written and then found, not turned away.
    ASSERT_EQ(::chmod(spare.c_str(), 0777), 0);
    struct Case {
        std::string_view rule;
        std::string folder;
        mode_t folderMode;
        // 0 marks the row whose file stays root's; the other row's file belongs to the user who
        // saves it.
        uid_t owner;
    };
    const Case cases[] = {
        {"a writable file in a read-only folder", "readonly", 0555, user},
        {"a file whose owner the user cannot give", "open", 0777, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        if (c.owner == 0 && !runningAsRoot()) {
            skipRow(c.rule, "a file of another owner needs root to make");
            continue;
        }
        const std::string folder = files.file(c.folder), page = folder + "/page.htm";
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        writeFile(page, "old");
        // Anyone may write the file itself, so an in-place write works in both rows. What stands
        // against a rename is the folder's mode in the first row, and in the second the owner,
        // which a new file made by nobody could not keep.
        ASSERT_EQ(::chmod(page.c_str(), 0666), 0);
        ASSERT_EQ(::chown(page.c_str(), c.owner == 0 ? 0 : user, static_cast<gid_t>(-1)), 0);
        // The row's mode comes last, since the page could not be made in a folder that is already
        // 0555.
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        const auto saved = runInChild(
            [&] {
                ::setenv("TMPDIR", spare.c_str(), 1);
                ::setenv("XDG_STATE_HOME", state.c_str(), 1);
                // The variables are set in the child only, so the test's own environment stays as
                // it was.
                return base::ReplaceFile(page, "new") ? 0 : 1;
            },
            {.unprivileged = true});
        ASSERT_EQ(saved, 0);
        EXPECT_EQ(readFile(page), "new");
        // In the second row the file must still be root's, which a replacement by nobody's own
        // file would have changed.
        EXPECT_EQ(statusOf(page).st_uid, c.owner == 0 ? 0 : user);
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"page.htm"}));
        EXPECT_TRUE(namesIn(spare).empty()) << "a safety copy went to TMPDIR";
        // Nothing can be made beside the page in a read-only folder, so this is the row whose
        // safety copy has to go to the state folder and be removed from there.
        if (c.folderMode == 0555) {
            EXPECT_TRUE(namesIn(state + "/marquill/recovery").empty()) << "the safety copy was left";
        }
        // Gives the owner write permission again, without which an ordinary user could not remove
        // the page when the test's folder is cleared.
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    }
}

// A real full disk, where the test may mount a small file system: the rename and the in-place
// write both leave the old bytes.
TEST(SafeSaving, AFullFileSystemLeavesTheOldBytes) {
    TempDir files;
    const std::string mountPoint = files.file("small");
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
    SmallFileSystem small(mountPoint, std::size_t{64} * 1024);
    if (!small.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const std::string page = mountPoint + "/page.htm", linked = mountPoint + "/linked.htm";
    // Two files of 10000 bytes fit in the 64 KiB with room to spare. Once the filler has taken the
    // rest, 20000 new bytes have no place.
    const std::string old(10000, 'o');
    writeFile(page, old);
    writeFile(linked, old);
    // The second name is what sends linked.htm down the in-place way, while page.htm, with a
    // single name, is replaced by a rename.
    ASSERT_EQ(::link(linked.c_str(), (mountPoint + "/other.htm").c_str()), 0);
    {
        const base::Descriptor filler(::open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0644));
        const std::string block(4096, 'f');
        // Writes blocks until the system refuses one with an error, when nothing is left. The
        // descriptor closes with this block, before the saves are tried.
        while (::write(filler.get(), block.data(), block.size()) > 0) {}
    }
    EXPECT_FALSE(base::ReplaceFile(page, std::string(20000, 'n')));
    EXPECT_EQ(readFile(page), old);
    EXPECT_FALSE(base::ReplaceFile(linked, std::string(20000, 'n')));
    EXPECT_EQ(readFile(linked), old);
    // No temporary file and no safety copy may stay behind, where they would also hold on to room
    // on a disk that has none.
    EXPECT_EQ(namesIn(mountPoint), (std::set<std::string>{"page.htm", "linked.htm", "other.htm", "filler"}));
}

// Each save runs in a child killed at a random moment of it: the file holds the old or the new
// bytes. Beside it there is at most the new file under its temporary name, where the kill fell
// between naming it and renaming it over the page (no system call does both), and the next save
// removes that.
TEST(SafeSaving, KilledSavesLeaveTheOldOrTheNewBytes) {
    constexpr int KILLS = 200;
    TempDir files;
    const std::string page = files.file("page.htm");
    // Different letters and different lengths, so a mixture or a part of either cannot pass for
    // the old or the new page, and the size in a failure's message tells what was found.
    const std::string oldBytes(30000, 'o'), newBytes(31000, 'n');
    writeFile(page, oldBytes);
    // The function is the work of each child; killOne runs it once and kills it.
    RandomKills kills([&] { return base::ReplaceFile(page, newBytes) ? 0 : 1; });
    SCOPED_TRACE(kills.description());
    int newSeen = 0;
    for (int i = 0; i < KILLS; ++i) {
        SCOPED_TRACE(testing::Message() << "kill " << i);
        // Puts the old bytes back for the next round and, as an ordinary save, has to clear away
        // what the kill before it left. The listing below checks that.
        ASSERT_TRUE(base::ReplaceFile(page, oldBytes));
        ASSERT_EQ(namesIn(files.path().string()), std::set<std::string>{"page.htm"}) << "a save left a file";
        kills.killOne();
        const std::string bytes = readFile(page);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "the page holds " << bytes.size() << " bytes";
        // The comparison adds 1 for a save that got as far as the rename and 0 for one that did
        // not.
        newSeen += bytes == newBytes;
        for (const std::string& name : namesIn(files.path().string()))
            if (name != "page.htm") {
                EXPECT_TRUE(name.starts_with(".marquill-save-")) << name;
                // The leftover has to be complete: the new file gets its name only after all its
                // bytes are written, so a short one would mean the steps had changed order.
                EXPECT_EQ(readFile(files.file(name)), newBytes) << "a killed save left part of a file";
            }
    }
    // The two bounds keep the test meaningful. With 0 or with all 200 saves finished, every kill
    // fell on the same side of the rename and nothing was shown about the moments around it.
    EXPECT_GT(newSeen, 0) << "no save was let finish: the kills did not spread over the save";
    EXPECT_LT(newSeen, KILLS) << "every save had finished before its kill";
}

// Every way a file comes in, and the log a save writes, given a FIFO: no hang, the read message.
TEST(SafeReading, AFifoNeitherHangsNorIsRead) {
    TempDir files;
    const std::string fifo = files.file("fifo.htm");
    // Nobody opens the other end of this FIFO, so a plain blocking open, for reading or for
    // writing, would wait for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string_view rule;
        std::function<bool()> run;   // true when the user saw what they should
    };
    const Case cases[] = {
        {"Open",
         [&] {
             Harness h("x|");
             h.platform.fileAnswers = {chose(fifo)};
             h.command(base::CMD_OPEN);
             // The whole list is compared, so a second message fails the row as well as a wrong
             // one.
             return h.messageTexts() == std::vector<std::string>{"Could not read file fifo.htm!"};
         }},
        {"Insert File",
         [&] {
             Harness h("x|");
             h.platform.fileAnswers = {chose(fifo)};
             h.command(base::CMD_INSERT_FILE);
             // The page must also be untouched; the bar in the harness's text is not part of it.
             return h.messageTexts() == std::vector<std::string>{"Could not read file fifo.htm!"} && h.text() == "x";
         }},
        {"a recent file",
         [&] {
             Harness h("x|", "[General]\r\nFile1=" + fifo + "\r\n");
             h.command(base::CMD_RECENT_FIRST);
             // A recent file is named with its full path, unlike one chosen in the dialog.
             return h.messageTexts() == std::vector<std::string>{"Could not read file " + fifo + "!"};
         }},
        {"a dropped file",
         [&] {
             Harness h("x|");
             platform::DroppedFiles drop{{fifo}, true};
             h.send(platform::WM_DROPFILES, platform::PackDroppedFiles(drop));
             return h.messageTexts() == std::vector<std::string>{"Could not read file fifo.htm!"};
         }},
        {"the command line",
         [&] {
             Harness h("", "", fifo);
             return h.messageTexts() == std::vector<std::string>{"File fifo.htm cannot be read!"};
         }},
        {"--save-as",
         [&] {
             const ChildResult cli = runChild({MARQUILL_PROGRAM, "--save-as", "text", fifo, files.file("out.txt")});
             return cli.exitCode == 1 && cli.err == "Could not read file " + fifo + "!\n";
         }},
        {"a log path naming a FIFO",
         [&] {
             Harness h("", "[Options]\r\nLogFileBool=1\r\nLogFileString=" + fifo + "\r\n");
             h.platform.fileAnswers = {chose(files.file("saved.htm"))};
             // The FIFO is only the log here. The page itself is saved, so the command returns 1
             // and no message appears about the log.
             return h.command(base::CMD_SAVE_AS) == 1 && h.messageTexts().empty();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each row builds its harness inside the child, so one that hangs is confined there and
        // the remaining rows still run.
        EXPECT_EQ(runInChild([&] { return c.run() ? 0 : 1; }), 0) << "hung or showed the wrong message";
    }
}

TEST(SafeReading, ReadsToTheEndWhateverSizeTheSystemReports) {
    Harness h;
    // Files under /proc report a size of 0 and yet give text when read, so the reader has to go on
    // until the end of the data and not stop at the reported size.
    ASSERT_TRUE(document::LoadDocument(h.edit(), "/proc/self/status"));
    EXPECT_NE(h.text().find("Name:"), std::string::npos) << "a file of reported size 0 read as empty";
}

// The in-place writer reads the page it holds open twice (to repair it, then for its safety copy):
// each read gives the whole file, wherever the one before left the descriptor.
TEST(SafeReading, AnOpenFileIsReadFromItsFirstByte) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "0123456789");
    const base::Descriptor file(::open(page.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(file.valid());
    // The start, the middle and the end of the ten bytes. From offset 10 a plain read would return
    // nothing, from 4 only "456789".
    for (const off_t at : {off_t{0}, off_t{4}, off_t{10}}) {
        SCOPED_TRACE(at);
        ASSERT_EQ(::lseek(file.get(), at, SEEK_SET), at);
        // Filled beforehand to show that the read replaces what the string held and does not add
        // to it.
        std::string bytes = "left over";
        ASSERT_EQ(base::ReadOpenFile(file.get(), bytes), base::ReadOutcome::Read);
        EXPECT_EQ(bytes, "0123456789");
        EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), at) << "the descriptor's offset moved";
    }
}

TEST(Names, ABackslashIsPartOfTheName) {
    TempDir files;
    Harness h("text|");
    // The name on the disk is a\b.htm. Were the backslash taken for a separator, the file would be
    // b.htm in a folder called a.
    h.platform.fileAnswers = {chose(files.file("a\\b.htm"))};
    ASSERT_EQ(h.command(base::CMD_SAVE_AS), 1);
    EXPECT_EQ(readFile(files.file("a\\b.htm")), "text");
    EXPECT_EQ(h.window.caption(), "a\\b.htm - Marquill");
    // The remembered folder ends at the last slash, so no part of the name may appear in it.
    EXPECT_NE(h.settings().find("SavePath=" + files.path().string() + "\r\n"), std::string::npos);
    EXPECT_EQ(namesIn(files.path().string()), std::set<std::string>{"a\\b.htm"});
}

TEST(SaveAsCommand, AConversionOverThePagesOwnFileLeavesThePageUnsaved) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "<b>x</b>");
    Harness h("", "", page);
    h.platform.fileAnswers = {chose(files.file("copy.txt"), document::FILTER_WITHOUT_HTML)};
    ASSERT_EQ(h.command(base::CMD_SAVE_AS), 1);
    EXPECT_EQ(base::app().modified, 0) << "a conversion to another file changes nothing of the page";

    // Now the output is the open page itself: the file shrinks from "<b>x</b>" to "x" while the
    // editor still holds the markup. The page therefore counts as modified, or the tags would be
    // lost without a question.
    h.platform.fileAnswers = {chose(page, document::FILTER_WITHOUT_HTML)};
    ASSERT_EQ(h.command(base::CMD_SAVE_AS), 1);
    EXPECT_EQ(readFile(page), "x");
    EXPECT_EQ(base::app().modified, 1);
    // The answer has to be ready before the command asks its question.
    h.platform.messageAnswers = {platform::IDCANCEL};
    h.command(base::CMD_EXIT);
    EXPECT_EQ(h.messageTexts().back(), "Save current changes in page.htm?");
}

TEST(CommandLine, ARelativePathIsKeptFromTheRoot) {
    TempDir files;
    writeFile(files.file("page.htm"), "x");
    const auto saved = std::filesystem::current_path();
    // The working folder belongs to the whole process, so the old one is kept and put back at the
    // end. The checks between are EXPECTs, which do not return early, so that line is reached even
    // when one fails.
    std::filesystem::current_path(files.path());
    {
        Harness h("", "", "./page.htm");
        // The "./" is gone and the folder is written out, so the path stays right if the working
        // folder changes.
        EXPECT_EQ(base::app().currentPath, files.file("page.htm"));
        EXPECT_EQ(h.window.caption(), "page.htm - Marquill");
        h.command(base::CMD_SAVE);
        // The recent list is read by later runs, which may start in another folder, so a relative
        // entry would name the wrong file there.
        EXPECT_NE(h.settings().find("File1=" + files.file("page.htm") + "\r\n"), std::string::npos);
    }
    std::filesystem::current_path(saved);
}

TEST(CommandLines, AWriteErrorOnStandardOutputFails) {
    TempDir files;
    writeFile(files.file("page.htm"), "<p>");
    // The single quotes keep the program's path one word for the shell, even with a space in it.
    const std::string commands[] = {std::string("'") + MARQUILL_PROGRAM + "' --help",
                                    std::string("'") + MARQUILL_PROGRAM + "' --version",
                                    std::string("'") + PAGESNIP_PROGRAM + "' page.htm"};
    ChildOptions inFiles;
    inFiles.workingFolder = files.path().string();
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // Writes to /dev/full fail with ENOSPC. The exec puts the program in the shell's place, so
        // the exit code is the program's own. Short output may wait in a buffer until the end, so
        // the error must be looked for there too.
        const ChildResult run = runChild({"/bin/sh", "-c", "exec " + command + " > /dev/full"}, inFiles);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("cannot write to standard output: No space left on device"), std::string::npos)
            << run.err;
    }
}

}   // namespace
