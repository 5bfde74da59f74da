// Preview as you type in Debian's chromium, through the real relay: the unsaved text shown at the
// page's own address with its pictures and scripts, the view kept, and pages that are slow or
// never end costing only their time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/commands.h"
#include "document/file_dialogs.h"
#include "platform/relay_client.h"
#include "settings/browser_pages.h"
#include "tests/core/browser_machine.h"
#include "tests/core/eventually.h"
#include "tests/core/harness.h"
#include "tests/core/real_chromium.h"

namespace {

using namespace std::chrono_literals;
using testing_support::BrowserMachine;
using testing_support::eventually;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::RealChromium;
using testing_support::writeFile;

std::string paragraphs() {
    std::string text;
    for (int i = 1; i <= 300; ++i)
        text += "<P id=\"p" + std::to_string(i) + "\">paragraph " + std::to_string(i) + "</P>\r\n";
    return text;
}

// A red picture of 7 by 5 pixels.
constexpr unsigned char PICTURE[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x07, 0x00, 0x00, 0x00, 0x05, 0x08, 0x02, 0x00, 0x00, 0x00, 0x06, 0xf8, 0x61, 0x8f, 0x00, 0x00, 0x00, 0x12, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x80, 0x89, 0xb0, 0x08, 0x51, 0x45, 0x14, 0x00, 0xa1, 0x2f,
    0x22, 0xde, 0x7b, 0x95, 0x7d, 0x9f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A saved page whose tab, once loaded, shows paragraph 150 at the top of its view, and Test Page
// run on it in the headless chromium.
class ShownPage {
public:
    ShownPage() {
        machine.useRuntimeFolder();
        h.platform.ownPath = MARQUILL_PROGRAM;
        h.platform.startsRealPrograms = true;
        h.command(base::CMD_TEST_PAGE);
    }
    std::string title() const { return chromium.titleOf(url); }

    BrowserMachine machine;
    RealChromium chromium{machine};
    std::string saved =
        "<TITLE>Loading</TITLE><BODY onload=\"document.getElementById('p150').scrollIntoView(); "
        "document.title = 'First ' + document.elementFromPoint(innerWidth / 2, 1).id\">\r\n" +
        paragraphs();
    std::string page = site(machine, saved);
    std::string url = document::PathToFileUrl(page);
    Harness h{"", "[Options]\r\nPreviewAsYouType=1\r\n[Browsers]\r\nDefault=" + chromium.program() + "\r\n", page};

private:
    // The page and its picture; the page's path.
    static std::string site(const BrowserMachine& machine, std::string_view text) {
        std::filesystem::create_directories(machine.dir.file("site"));
        writeFile(machine.dir.file("site/pic.png"),
                  std::string_view(reinterpret_cast<const char*>(PICTURE), sizeof PICTURE));
        writeFile(machine.dir.file("site/index.htm"), text);
        return machine.dir.file("site/index.htm");
    }
};

TEST(PreviewInChromium, TheTabShowsTheUnsavedTextAtItsAddressWithTheViewKept) {
    if (!RealChromium::installed()) GTEST_SKIP() << "Debian's chromium is not installed";
    ShownPage shown;
    ASSERT_TRUE(eventually([&] { return shown.title() == "First p150"; }));
    // A heading and a picture above the paragraphs move them down: the view follows paragraph 150.
    shown.h.typeOver(
        "<TITLE>Second</TITLE><SCRIPT>function show() { const picture = document.images[0]; document.title = "
        "'Second ' + document.elementFromPoint(innerWidth / 2, 1).id + ' ' + (picture.complete ? "
        "picture.naturalWidth : 0); } onscroll = show;</SCRIPT>\r\n<H1>A new heading</H1><P><IMG SRC=\"pic.png\" "
        "onload=\"show()\"></P>\r\n" +
        paragraphs());
    ASSERT_TRUE(shown.h.platform.background.fireTimer(platform::QuietTimer::Preview));
    EXPECT_TRUE(eventually([&] { return shown.title() == "Second p150 7"; }, 5s)) << shown.title();
    EXPECT_EQ(platform::AskRelay(shown.chromium.socket(), "pages", 1000), shown.url + "\t" + shown.title() + "\n");
    EXPECT_EQ(readFile(shown.page), shown.saved);
    EXPECT_TRUE(shown.h.messageTexts().empty());
}

TEST(PreviewInChromium, ASlowOrHangingPageCostsOnlyItsTime) {
    if (!RealChromium::installed()) GTEST_SKIP() << "Debian's chromium is not installed";
    ShownPage shown;
    ASSERT_TRUE(eventually([&] { return shown.title() == "First p150"; }));
    const std::string browser = shown.chromium.program();
    // A second update sent while a slow first one runs: the second is what the tab shows.
    int first = -1;
    std::thread slow([&] {
        first = settings::PreviewPageInBrowser(
            browser, shown.url,
            "<TITLE>Slow</TITLE><SCRIPT>const t = Date.now(); while (Date.now() - t < 1000) {}</SCRIPT>", true);
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(settings::PreviewPageInBrowser(browser, shown.url, "<TITLE>Fourth</TITLE>", true), 1);
    slow.join();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(eventually([&] { return shown.title() == "Fourth"; }, 5s)) << shown.title();
    // A script that never ends: the request ends at its time limit, and the next update shows.
    const std::string hang = "<TITLE>Hang</TITLE><SCRIPT>for (;;) {}</SCRIPT>";
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(settings::PreviewPageInBrowser(browser, shown.url, hang, true), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(platform::PreviewWorkMs(hang.size()) + 1000));
    EXPECT_EQ(settings::PreviewPageInBrowser(browser, shown.url, "<TITLE>Sixth</TITLE>", true), 1);
    EXPECT_TRUE(eventually([&] { return shown.title() == "Sixth"; }, 5s)) << shown.title();
}

}   // namespace
