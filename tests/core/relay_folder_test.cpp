// Where the relay's socket goes: a private folder of this user whose socket path fits a socket
// address, in the runtime folder or in a fallback of our own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/relay_client.h"
#include "tests/core/harness.h"
#include "tests/core/scoped_environment.h"

namespace {

using testing_support::TempDir;

// Checks how the relay's folder is chosen, on real folders made inside a temporary one. The table
// test hands a runtime folder and a fallback's parent straight to ChooseRelayFolder and compares
// the folder and the warning that come back; the later tests cover a fallback owned by another
// user and the warning that RelayFolder prints. modeOf uses lstat, so a link shows as a link and
// not as the folder it names, and a path that cannot be examined gives 0.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(RelayFolder, IsAPrivateFolderWhoseSocketPathFits) {
    struct Case {
        const char* rule;
        std::string runtime;          // relative to the test's folder; empty: not set
        std::string fallbackParent;   // relative to the test's folder
        // An empty function prepares nothing beyond run and tmp, which the loop makes first.
        std::function<void(const TempDir&)> before;
        std::string folder;    // relative to the test's folder; empty: none
        std::string warning;   // a part of it; empty: none
    };
    const std::string uid = std::to_string(geteuid());
    // With the folders before it and "/marquill" after it, a name of 100 characters is beyond
    // sun_path, which holds 108 bytes on Linux.
    const std::string longName(100, 'r');
    const std::string fallback = "tmp/marquill-runtime-" + uid;
    const auto folderWithMode = [](const std::string& folder, mode_t mode) {
        return [folder, mode](const TempDir& d) {
            std::filesystem::create_directory(d.file(folder));
            // The mode is set apart from the creation because the umask would cut the one given
            // there.
            chmod(d.file(folder).c_str(), mode);
        };
    };
    const auto linkToAPrivateFolder = [fallback](const TempDir& d) {
        std::filesystem::create_directory(d.file("elsewhere"));
        // The folder behind the link would pass every check itself, so the row is refused only if
        // the link is examined and not followed.
        chmod(d.file("elsewhere").c_str(), 0700);
        std::filesystem::create_directory_symlink(d.file("elsewhere"), d.file(fallback));
    };
    const auto fileInItsPlace = [fallback](const TempDir& d) { testing_support::writeFile(d.file(fallback), ""); };
    const std::string refused = "is not a private folder of this user";
    const Case cases[] = {
        {"the runtime folder's own", "run", "tmp", {}, "run/marquill", ""},
        {"a runtime folder too long for a socket's path",
         longName,
         "tmp",
         {},
         fallback,
         "too long for a socket's path"},
        {"a fallback too long as well", longName, longName, {}, "", "short enough"},
        {"a relay folder others may enter", "run", "tmp", folderWithMode("run/marquill", 0755), "", refused},
        {"no runtime folder", "", "tmp", {}, fallback, "$XDG_RUNTIME_DIR is not set; the browser relay uses"},
        {"a fallback made before is used again", "", "tmp", folderWithMode(fallback, 0700), fallback, "is not set"},
        {"a fallback others may enter", "", "tmp", folderWithMode(fallback, 0755), "", refused},
        {"a link in the fallback's place", "", "tmp", linkToAPrivateFolder, "", refused},
        {"a file in the fallback's place", "", "tmp", fileInItsPlace, "", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir dir;
        for (const char* folder : {"run", "tmp"}) std::filesystem::create_directory(dir.file(folder));
        if (c.before) c.before(dir);
        const std::string runtime = dir.file(c.runtime);
        // A null pointer stands for the variable not being set; the path built from an empty name
        // is then unused.
        const auto choice =
            platform::ChooseRelayFolder(c.runtime.empty() ? nullptr : runtime.c_str(), dir.file(c.fallbackParent));
        EXPECT_EQ(choice.folder, c.folder.empty() ? "" : dir.file(c.folder));
        if (c.warning.empty())
            EXPECT_EQ(choice.warning, "");
        else
            EXPECT_NE(choice.warning.find(c.warning), std::string::npos) << choice.warning;
        if (!choice.folder.empty()) {
            EXPECT_EQ(modeOf(choice.folder), S_IFDIR | 0700);
            // Strictly less leaves room for the closing zero byte: of 108 bytes a path may take
            // 107.
            EXPECT_LT(platform::RelaySocketOf(choice.folder, "/usr/bin/chromium").size(),
                      sizeof(sockaddr_un::sun_path));
        }
    }
}

// Made by the test as root, since only root can give a folder away.
TEST(RelayFolder, RefusesAFallbackOfAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
    TempDir dir;
    // The name ends in the effective user id, which is 0 once the check above has passed.
    const std::string fallback = dir.file("marquill-runtime-0");
    std::filesystem::create_directory(fallback);
    chmod(fallback.c_str(), 0700);
    // Name, type and mode are those of a good fallback, so the owner is the only ground for
    // refusing it.
    ASSERT_EQ(chown(fallback.c_str(), 65534, 65534), 0);
    const auto choice = platform::ChooseRelayFolder(nullptr, dir.path().string());
    EXPECT_EQ(choice.folder, "");
    EXPECT_NE(choice.warning.find("is not a private folder of this user"), std::string::npos);
}

// In a child that runs this test afresh, so that no earlier warning of this process counts.
TEST(RelayFolder, WarnsOnStandardErrorOnceARun) {
    TempDir dir;
    testing_support::ScopedEnvironment environment;
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    // The fallback's parent comes from TMPDIR, which keeps the folder made here inside the test's
    // own.
    environment.set("TMPDIR", dir.path().string());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto twice = [] {
        const std::string first = platform::RelayFolder();
        // Both calls must give the same folder, and the second must print nothing: the pattern
        // below spans the whole output and allows one line.
        std::exit(!first.empty() && platform::RelayFolder() == first ? 0 : 1);
    };
    EXPECT_EXIT(twice(), testing::ExitedWithCode(0),
                "^marquill: \\$XDG_RUNTIME_DIR is not set; the browser relay uses /[^\n]*/marquill-runtime-[0-9]+\n$");
}

}   // namespace
