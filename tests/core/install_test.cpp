// `cmake --install` into a temporary prefix: every file where a Linux desktop looks for it, the
// desktop entry and the AppStream data pass their validators, and the installed programs run and
// find their data under the prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/commands.h"
#include "tests/core/child_process.h"
#include "tests/core/harness.h"

using testing_support::ChildOptions;
using testing_support::ChildResult;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::runChild;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Installs the build once into a temporary prefix and lets the tests of the suite examine that one
// tree. They check the files in place, run outside validators and the installed programs on them,
// and let an in-process editor look for its data from the installed path. The prefix and the
// result of the install are static, since GoogleTest creates a new fixture object for each test.
// Tests should therefore leave the tree as they found it and put their own files elsewhere.
class Install : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The result is only stored here and judged in
    // SetUp, so a failed install shows up in each test with its output.
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<TempDir>();
        installed_ = runChild({CMAKE_PROGRAM, "--install", MARQUILL_BUILD_DIR, "--prefix", prefix_->path().string()});
    }
    // Releases the folder when the suite ends instead of leaving it to the destruction of statics
    // at program exit.
    static void TearDownTestSuite() { prefix_.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // half-installed tree.
    void SetUp() override { ASSERT_EQ(installed_.exitCode, 0) << installed_.out << installed_.err; }

    static std::string file(const std::string& relative) { return prefix_->file(relative); }

    static inline std::unique_ptr<TempDir> prefix_;
    static inline ChildResult installed_;
};

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& bytes) {
    // PNG numbers are four bytes with the high one first, so 00 00 00 30 gives 48. The casts keep
    // bytes above 7F from turning negative before the shift.
    const auto at = [&](std::size_t i) {
        return (static_cast<unsigned char>(bytes[i]) << 24) | (static_cast<unsigned char>(bytes[i + 1]) << 16) |
               (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
    };
    // 24 bytes are needed because the height occupies bytes 20 to 23. Anything shorter or without
    // the PNG letters yields 0 by 0, which fails the caller's comparison.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // The width starts at 16, behind the 8-byte signature and the length and type of the first
    // chunk, 4 bytes each.
    return {at(16), at(20)};
}

}   // namespace

TEST_F(Install, EveryFileInItsPlace) {
    for (const char* path :
         {"bin/marquill", "bin/pagesnip", "bin/marquill-relay", "share/applications/org.example.marquill.desktop",
          "share/icons/hicolor/scalable/apps/marquill.svg", "share/icons/hicolor/48x48/apps/marquill.png",
          "share/metainfo/org.example.marquill.metainfo.xml", "share/man/man1/marquill.1", "share/man/man1/pagesnip.1",
          "share/man/man1/marquill-relay.1", "share/marquill/help/marquill.html",
          "share/marquill/template/initial.htm"})
        EXPECT_TRUE(std::filesystem::is_regular_file(file(path))) << path;
    EXPECT_EQ(pngSize(readFile(file("share/icons/hicolor/48x48/apps/marquill.png"))), std::make_pair(48, 48));
    EXPECT_NE(readFile(file("share/icons/hicolor/scalable/apps/marquill.svg")).find("<svg"), std::string::npos);
    // The line breaks at both ends of the search text make it match the complete line, so an
    // additional type would fail the test.
    EXPECT_NE(readFile(file("share/applications/org.example.marquill.desktop"))
                  .find("\nMimeType=text/html;application/xhtml+xml;\n"),
              std::string::npos);
}

TEST_F(Install, DesktopEntryAndAppStreamDataPassTheirValidators) {
    const ChildResult desktop =
        runChild({"desktop-file-validate", file("share/applications/org.example.marquill.desktop")});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    // Output is checked besides the exit code, so a remark the validator prints without failing
    // also counts.
    EXPECT_EQ(desktop.out, "");
    // With --no-net the validator does not look up web addresses, so the result does not depend on
    // a connection.
    const ChildResult appstream =
        runChild({"appstreamcli", "validate", "--no-net", file("share/metainfo/org.example.marquill.metainfo.xml")});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
}

TEST_F(Install, OneVersionEverywhere) {
    EXPECT_EQ(runChild({file("bin/marquill"), "--version"}).out, "marquill 2.2\n");
    EXPECT_EQ(runChild({file("bin/pagesnip"), "--version"}).out, "pagesnip 2.2\n");
    const std::string help = readFile(file("share/marquill/help/marquill.html"));
    EXPECT_NE(help.find("<h1>Marquill 2.2</h1>"), std::string::npos);
    // The placeholder must be gone, which shows that the help page was filled in by the build
    // rather than copied raw.
    EXPECT_EQ(help.find("@PROJECT_VERSION@"), std::string::npos);
    EXPECT_NE(readFile(file("share/man/man1/marquill.1")).find("\"marquill 2.2\""), std::string::npos);
    EXPECT_NE(readFile(file("share/metainfo/org.example.marquill.metainfo.xml")).find("<release version=\"2.2\""),
              std::string::npos);
}

TEST_F(Install, TheInstalledProgramFindsItsHelpAndTemplatesUnderThePrefix) {
    Harness h;
    // The editor under test runs inside this process, so it is told it lives in the prefix; help
    // and templates are then found from that path.
    h.platform.ownPath = file("bin/marquill");
    h.command(base::CMD_HELP);
    ASSERT_EQ(h.platform.helpOpened.size(), 1u);
    EXPECT_EQ(h.platform.helpOpened[0], file("share/marquill/help/marquill.html"));
    h.command(base::CMD_NEW_DOCUMENT);   // the file dialog is cancelled
    // Asserted before the element is read, since indexing an empty list would be undefined.
    ASSERT_EQ(h.platform.fileRequests.size(), 1u);
    EXPECT_EQ(h.platform.fileRequests[0].initialDirectory, file("share/marquill/template"));
}

TEST_F(Install, TheInstalledEditorStartsOnAPage) {
    TempDir home;
    writeFile(home.file("page.htm"), "<P>installed</P>\n");
    ChildOptions options;
    options.workingFolder = home.path().string();
    // HOME points into the temporary folder, so the run does not touch the real user's settings,
    // and Qt's offscreen platform lets the window open without a display.
    options.environment = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.path().string(), "PATH=/usr/bin:/bin"};
    // An editor that starts properly waits for its user, so it is stopped after a second and a
    // half. Being stopped is the success here; an earlier exit means the start failed.
    options.stopAfterMs = 1500;
    const ChildResult run = runChild({file("bin/marquill"), "page.htm"}, options);
    EXPECT_TRUE(run.stopped) << "exit " << run.exitCode << ": " << run.err;
    EXPECT_EQ(run.out, "");
    // Its settings go to the user's config folder, never beside the installed program.
    EXPECT_TRUE(std::filesystem::is_directory(home.file(".config/marquill")));
    EXPECT_FALSE(std::filesystem::exists(file("bin/marquill.ini")));
    // The conversions of the installed program work without a display.
    const ChildResult converted = runChild({file("bin/marquill"), "--save-as", "unix", "page.htm", "out.htm"}, options);
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    // The page already had Unix line ends, so the conversion has to return the same bytes.
    EXPECT_EQ(readFile(home.file("out.htm")), "<P>installed</P>\n");
}
