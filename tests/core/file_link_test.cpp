// The link Browse gives for a chosen file, from the page's path and the file's.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/file_link.h"
#include "platform/messages.h"
#include "tests/core/harness.h"

using platform::headless::HeadlessDialog;
using testing_support::Harness;

TEST(FileLink, RelativeToThePagesFolder) {
    struct Case {
        std::string_view rule, page, file, link;
    };
    // For "above and across" the page's folder is /w/site/docs/deep and the two paths share only
    // /w. Three steps up leave that folder, then comes other/x.gif. A percent sign in a file name
    // becomes %25, since a browser would otherwise read "%d:" as the start of an escape.
    const Case cases[] = {
        {"same folder", "/w/site/index.htm", "/w/site/a.htm", "a.htm"},
        {"below", "/w/site/index.htm", "/w/site/pics/logo.gif", "pics/logo.gif"},
        {"above", "/w/site/docs/index.htm", "/w/site/a.htm", "../a.htm"},
        {"above and across", "/w/site/docs/deep/p.htm", "/w/other/x.gif", "../../../other/x.gif"},
        {"up to the root", "/w/p.htm", "/x.gif", "../x.gif"},
        {"the page itself", "/w/p.htm", "/w/p.htm", "p.htm"},
        {"blanks are encoded", "/w/my site/p.htm", "/w/my site/my pics/a b.gif", "my%20pics/a%20b.gif"},
        {"non-ASCII bytes are encoded", "/w/\xC3\xA9t\xC3\xA9/p.htm", "/w/\xC3\xA9t\xC3\xA9/caf\xC3\xA9.gif",
         "caf%C3%A9.gif"},
        {"characters a URL reads specially", "/w/p.htm", "/w/a#b?c%d:e.gif", "a%23b%3Fc%25d%3Ae.gif"},
        {"dot segments in the paths", "/w/site/./docs/../index.htm", "/w/site/pics/../a.htm", "a.htm"},
        {"untitled page: the file URL", "", "/w/my pic.gif", "file:///w/my%20pic.gif"},
        {"page path that is not absolute: the file URL", "site/p.htm", "/w/a.htm", "file:///w/a.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(document::LinkToFile(c.page, c.file), c.link);
    }
}

// The text prompt's Browse gives the same link, and Enter then accepts the dialog: the focus is
// on the field, not on the Browse button.
TEST(FileLink, TextPromptBrowseGivesTheLinkAndFocusesTheField) {
    struct Case {
        std::string page, link;
    };
    for (const Case& c : {Case{"/w/site/p.htm", "pics/a%20b.wav"}, Case{"", "file:///w/site/pics/a%20b.wav"}}) {
        SCOPED_TRACE(c.page);
        Harness h("|");
        // The path is set directly in the application state. The link is worked out from the two
        // paths as text, so neither file has to exist.
        base::app().currentPath = c.page;
        h.platform.fileAnswers.push_back({true, "/w/site/pics/a b.wav", 6});
        // Starting from 0 makes the check below fail if the script never runs.
        int focus = 0;
        // The script runs while the command has the dialog open. It captures by reference, which
        // works because the command returns before these variables end.
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            // 102 is the Browse button and 101 the text field. The focus is read before OK, while
            // the dialog is still there.
            d.press(102);
            focus = d.focus();
            d.press(platform::IDOK);
        });
        h.command(base::CMD_SOURCE_FILE);
        EXPECT_EQ(h.platform.fileRequests.at(0).filterIndex, 6);
        EXPECT_EQ(focus, 101);
        // The attribute is inserted with a blank on both sides, and the link stands encoded
        // between the quotes.
        EXPECT_EQ(h.text(), " SRC=\"" + c.link + "\" ");
    }
}
