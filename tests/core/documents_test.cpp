// Reading, inserting, writing and backing up documents.
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/file_dialogs.h"
#include "platform/headless/memory_edit.h"
#include "tests/core/harness.h"

using testing_support::Harness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

TEST(Documents, LineEndRepair) {
    // A line feed gets a CR unless one stands right before it, so CR LF is not doubled and in
    // "\n\n" both are repaired. A lone CR is left as it is.
    const std::pair<std::string, std::string> cases[] = {{"a\nb", "a\r\nb"},           {"\nx", "\r\nx"},
                                                         {"a\r\nb\nc", "a\r\nb\r\nc"}, {"a\rb", "a\rb"},
                                                         {"\n\n", "\r\n\r\n"},         {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(document::ExpandLineEnds(in), out) << in;
}

TEST(Documents, SizeLimitAndUnreadableFiles) {
    Harness h;
    TempDir dir;
    // The largest size that is accepted; one more byte is refused.
    writeFile(dir.file("ok"), std::string(31999, 'a'));
    writeFile(dir.file("big"), std::string(32000, 'a'));
    EXPECT_TRUE(document::ReadDocumentFile(dir.file("ok")));
    EXPECT_TRUE(h.platform.messages.empty());
    EXPECT_FALSE(document::ReadDocumentFile(dir.file("big")));
    EXPECT_EQ(h.platform.messages.size(), 1u);
    EXPECT_FALSE(document::ReadDocumentFile(dir.file("missing")));
    EXPECT_FALSE(document::ReadDocumentFile(dir.path().string()));
    // The count is still 1: the file that was too big brought a message, the missing file and the
    // folder did not. A caller that needs one for these has to show it itself.
    EXPECT_EQ(h.platform.messages.size(), 1u);
}

TEST(Documents, BytesSurviveLoadAndSave) {
    Harness h;
    TempDir dir;
    // The length is given because the bytes hold a NUL, at which a string made from the literal
    // alone would end after two bytes.
    const std::string bytes("\xC0\xFF\0<b>\r\n\x81", 9);
    writeFile(dir.file("in"), bytes);
    ASSERT_TRUE(document::LoadDocument(h.edit(), dir.file("in")));
    ASSERT_TRUE(document::SaveDocument(h.edit(), dir.file("out")));
    EXPECT_EQ(readFile(dir.file("out")), bytes);
    ASSERT_TRUE(document::SaveDocument(h.edit(), dir.file("out")));   // replacing keeps it exact
    EXPECT_EQ(readFile(dir.file("out")), bytes);
    // An empty document must replace the longer file, so that none of the old bytes remain.
    h.edit().setText("");
    ASSERT_TRUE(document::SaveDocument(h.edit(), dir.file("out")));
    EXPECT_EQ(readFile(dir.file("out")), "");
}

TEST(Documents, BackupNames) {
    EXPECT_EQ(document::BackupNameOf("/home/u/page.html"), "/home/u/page.bak");
    // The last extension alone is replaced, so A.B.HTM keeps its .B part.
    EXPECT_EQ(document::BackupNameOf("/web/A.B.HTM"), "/web/A.B.bak");
    // The dot in web.v2 belongs to a folder. The search for an extension must not pass the last
    // slash, or the backup would get the name /web.bak.
    EXPECT_EQ(document::BackupNameOf("/web.v2/README"), "/web.v2/README.bak");
    EXPECT_EQ(document::BackupNameOf("notes"), "notes.bak");
}

TEST(Documents, DirectoryCut) {
    // A file directly under the root keeps the slash, since an empty result already stands for a
    // path without a folder.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/page.htm", "/home/u"}, {"/page.htm", "/"}, {"page.htm", ""}, {"/web.v2/README", "/web.v2"}};
    // Taken by value on purpose: CutToDirectory changes the string it is given, and the table is
    // const.
    for (auto [path, folder] : cases) {
        document::CutToDirectory(path);
        EXPECT_EQ(path, folder);
    }
    std::string empty;
    document::CutToDirectory(empty);
    EXPECT_EQ(empty, "");
}

TEST(FileUrls, StandardAndPercentEncoded) {
    EXPECT_EQ(document::PathToFileUrl("/home/u/My Pics/Logo.GIF"), "file:///home/u/My%20Pics/Logo.GIF");
    // The # and % of a file name must be encoded, or a reader of the URL would see a fragment or
    // an escape there. The two UTF-8 bytes of the accented letter are encoded one by one, as
    // %C3%A9.
    EXPECT_EQ(document::PathToFileUrl("/w/a#b%c\xC3\xA9.htm"), "file:///w/a%23b%25c%C3%A9.htm");
    // A relative path must also give an absolute file URL; what follows the prefix is not checked.
    EXPECT_EQ(document::PathToFileUrl("rel.htm").rfind("file:///", 0), 0u);
}

TEST(FileDialogs, FilterListsAndBrowseFolder) {
    Harness h;
    EXPECT_EQ(document::SaveFilters()[6].text, "All Files  (*.*)");
    EXPECT_EQ(document::BrowseFilters()[1].text, "Graphics Files (*.gif,*.jpg,*.jpeg,*.png,*.webp,*.svg,*.bmp)");
    // The text shown to the user separates the patterns with commas, the pattern itself with
    // semicolons. A new extension has to go into both.
    EXPECT_EQ(document::BrowseFilters()[1].pattern, "*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg;*.bmp");
    h.platform.fileAnswers = {{true, "/srv/site/x.htm", 2}};
    const auto chosen = document::ChooseSaveFile("/start", 0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->filterIndex, 2);
    EXPECT_EQ(chosen->title, "x.htm");
    // The result is ignored; what counts is the request the dialog received, which is read back
    // below.
    document::ChooseBrowseFile(6);
    const auto& browse = h.platform.fileRequests.back();
    EXPECT_EQ(browse.title, "Browse");
    // The browse dialog starts in the folder of the file just chosen for saving, not in /start, so
    // the two dialogs share the last folder and the order of these calls matters.
    EXPECT_EQ(browse.initialDirectory, "/srv/site");
    EXPECT_EQ(browse.filterIndex, 6);
    EXPECT_EQ(browse.filters.size(), 7u);
    EXPECT_TRUE(browse.askToCreate);
}
