// Where the settings file lives: beside a program in its build folder or a portable copy, under
// $XDG_CONFIG_HOME for an installed program, so that root never writes into /usr.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "shell/startup.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"
#include "tests/core/scoped_environment.h"

namespace {

using testing_support::TempDir;
using testing_support::writeFile;

// The test turns each value into folders on disk: Installed gets prefix/share/marquill next to
// bin, BuildFolder gets share/marquill inside bin, and Lone gets neither. The program itself sits
// in prefix/bin in all three.
enum class Layout { Installed, BuildFolder, Lone };
enum class Xdg { Absolute, Unset, Relative };   // XDG_CONFIG_HOME: TEMP/config, unset, "config"

struct Case {
    const char* rule;
    Layout layout;
    bool iniBeside;
    Xdg xdg;
    const char* expected;   // relative to the temporary folder
};

// The first and fourth rows differ only in iniBeside, which alone moves the expected path from the
// config folder to prefix/bin.
const Case cases[] = {
    {"installed: the user's config folder, though bin/ is writable", Layout::Installed, false, Xdg::Absolute,
     "config/marquill/marquill.ini"},
    {"installed, no XDG_CONFIG_HOME: ~/.config", Layout::Installed, false, Xdg::Unset,
     "home/.config/marquill/marquill.ini"},
    {"a relative XDG_CONFIG_HOME is ignored", Layout::Installed, false, Xdg::Relative,
     "home/.config/marquill/marquill.ini"},
    {"installed with marquill.ini beside it: a portable copy", Layout::Installed, true, Xdg::Absolute,
     "prefix/bin/marquill.ini"},
    {"in its build folder: beside the program", Layout::BuildFolder, false, Xdg::Absolute, "prefix/bin/marquill.ini"},
    {"a lone program without its data: the config folder", Layout::Lone, false, Xdg::Absolute,
     "config/marquill/marquill.ini"},
    {"a lone program with marquill.ini: a portable copy", Layout::Lone, true, Xdg::Absolute, "prefix/bin/marquill.ini"},
};

TEST(SettingsPlace, FollowsTheProgramsLayout) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new folder for each row, so that an ini or share folder made for one row cannot decide
        // the next.
        TempDir dir;
        const std::filesystem::path bin = dir.path() / "prefix" / "bin";
        std::filesystem::create_directories(bin);
        writeFile((bin / "marquill").string(), "");
        if (c.layout == Layout::Installed) std::filesystem::create_directories(dir.path() / "prefix/share/marquill");
        if (c.layout == Layout::BuildFolder) std::filesystem::create_directories(bin / "share/marquill");
        if (c.iniBeside) writeFile((bin / "marquill.ini").string(), "[General]\r\n");
        testing_support::ScopedEnvironment environment;
        environment.set("HOME", dir.file("home"));
        // nullopt stands for a variable that is not set. The relative value needs its explicit
        // optional type, because a plain string literal and nullopt have no common type in a
        // conditional.
        environment.set("XDG_CONFIG_HOME", c.xdg == Xdg::Absolute   ? std::optional(dir.file("config"))
                                           : c.xdg == Xdg::Relative ? std::optional<std::string>("config")
                                                                    : std::nullopt);

        const std::string path = shell::SettingsPathFor((bin / "marquill").string());
        EXPECT_EQ(path, dir.file(c.expected));
        // The test makes neither config nor home/.config, so in those rows the parent folder
        // exists only if the call created it.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
        // Asking for the path must leave bin as it was: an ini is there exactly when the row wrote
        // one.
        EXPECT_EQ(std::filesystem::exists(bin / "marquill.ini"), c.iniBeside);
    }
}

TEST(SettingsPlace, AnUnwritableBuildFolderUsesTheConfigFolder) {
    // Root is not held back by permission bits, so mode 0555 would not make the folder unwritable.
    if (testing_support::runningAsRoot()) GTEST_SKIP() << "root can write any folder";
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "build/share/marquill");
    testing_support::ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.file("config"));
    ::chmod(dir.file("build").c_str(), 0555);
    // The folder is read-only for this call alone. Its mode comes back before the check, since the
    // share folder inside could not be removed from a read-only parent.
    const std::string path = shell::SettingsPathFor(dir.file("build/marquill"));
    ::chmod(dir.file("build").c_str(), 0755);
    EXPECT_EQ(path, dir.file("config/marquill/marquill.ini"));
}

}   // namespace
