// Where the relay's socket goes: a private folder of this user whose socket path fits a socket
// address, in the runtime folder or in a fallback of our own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/relay_client.h"
#include "tests/core/harness.h"

namespace {

using testing_support::TempDir;

mode_t modeOf(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(RelayFolder, IsAPrivateFolderWhoseSocketPathFits) {
    struct Case {
        const char* rule;
        std::string runtime;          // relative to the test's folder; empty: not set
        std::string fallbackParent;   // relative to the test's folder
        std::function<void(const TempDir&)> before;
        std::string folder;    // relative to the test's folder; empty: none
        std::string warning;   // a part of it; empty: none
    };
    const std::string uid = std::to_string(geteuid());
    const std::string longName(100, 'r');
    const Case cases[] = {
        {"the runtime folder's own", "run", "tmp", {}, "run/marquill", ""},
        {"a runtime folder too long for a socket's path",
         longName,
         "tmp",
         {},
         "tmp/marquill-runtime-" + uid,
         "too long for a socket's path"},
        {"a fallback too long as well", longName, longName, {}, "", "short enough"},
        {"a relay folder others may enter", "run", "tmp",
         [](const TempDir& d) {
             std::filesystem::create_directory(d.file("run/marquill"));
             chmod(d.file("run/marquill").c_str(), 0755);
         },
         "", "is not a private folder of this user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir dir;
        for (const char* folder : {"run", "tmp"}) std::filesystem::create_directory(dir.file(folder));
        if (c.before) c.before(dir);
        const std::string runtime = dir.file(c.runtime);
        const auto choice =
            platform::ChooseRelayFolder(c.runtime.empty() ? nullptr : runtime.c_str(), dir.file(c.fallbackParent));
        EXPECT_EQ(choice.folder, c.folder.empty() ? "" : dir.file(c.folder));
        if (c.warning.empty())
            EXPECT_EQ(choice.warning, "");
        else
            EXPECT_NE(choice.warning.find(c.warning), std::string::npos) << choice.warning;
        if (!choice.folder.empty()) {
            EXPECT_EQ(modeOf(choice.folder), S_IFDIR | 0700);
            EXPECT_LT(platform::RelaySocketOf(choice.folder, "/usr/bin/chromium").size(),
                      sizeof(sockaddr_un::sun_path));
        }
    }
}

}   // namespace
