// Save As conversions: the generated C, Perl and JavaScript programs run and print their page;
// the texts without HTML and with UNIX line ends; the filters; writing the converted file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/conversions.h"
#include "platform/file_dialog.h"
#include "tests/core/child_process.h"
#include "tests/core/harness.h"

using namespace std::string_literals;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::runChild;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// One trip through the generated programs: text goes into SaveAsProgram, and lines is what the
// running program must print, split at the line ends and without them. The rule names the case in
// the trace of a failure.
struct Page {
    const char* rule;
    std::string text;
    // A line end separates two lines, so a text that ends in one has an empty last line:
    // "one\r\ntwo\r\n" gives "one", "two" and "".
    std::vector<std::string> lines;   // as the edit control shows them
};

const Page PAGES[] = {
    {"quotation marks of an attribute", "<A HREF=\"a.htm\">x</A>", {"<A HREF=\"a.htm\">x</A>"}},
    {"hash signs", "<A HREF=\"#top\">#1</A> #!", {"<A HREF=\"#top\">#1</A> #!"}},
    {"backslashes, before a quotation mark and at a line's end",
     "a\\\"b\\\\n\\\r\nnext\\",
     {"a\\\"b\\\\n\\", "next\\"}},
    {"the text tries to end the string and run code",
     "\"); system(\"echo pwned\"); (\" '); alert(1); (' */ //",
     {"\"); system(\"echo pwned\"); (\" '); alert(1); (' */ //"}},
    {"percent signs", "100% %s %d %n %%", {"100% %s %d %n %%"}},
    {"dollar and at signs",
     "mail@example.com costs $5, @ARGV ${x} @{[ 1 ]} $0",
     {"mail@example.com costs $5, @ARGV ${x} @{[ 1 ]} $0"}},
    {"single quotation marks", "it's 'quoted'", {"it's 'quoted'"}},
    {"trigraphs", "?\?/\" ?\?= ?\?' ?\?\?", {"?\?/\" ?\?= ?\?' ?\?\?"}},
    {"tabs", "\ta\tb\t", {"\ta\tb\t"}},
    {"Latin-1 bytes", "caf\xe9 \xa0\xff\x80", {"caf\xe9 \xa0\xff\x80"}},
    {"UTF-8 bytes, a line separator among them",
     "caf\xc3\xa9 \xe2\x82\xac \xe2\x80\xa8 \xf0\x9f\x98\x80",
     {"caf\xc3\xa9 \xe2\x82\xac \xe2\x80\xa8 \xf0\x9f\x98\x80"}},
    {"an empty page prints one empty line", "", {""}},
    {"a page ending with CR LF prints a last empty line", "<P>one\r\ntwo\r\n", {"<P>one", "two", ""}},
    {"a lone CR and a lone LF end lines too", "a\rb\nc\r\n\r", {"a", "b", "c", "", ""}},
};

// Puts the ending after the last line too, as the programs do, so the single empty line of an
// empty page still gives one ending.
std::string joined(const std::vector<std::string>& lines, std::string_view after) {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(after);
    return text;
}

// The empty line ends the CGI header; what comes after it is the page. The C and Perl programs
// print it, the JavaScript form writes page lines alone.
constexpr std::string_view CGI_HEADER = "Content-type: text/html\n\n";

// Calls HTMLout with an object whose write method collects its argument; prints each argument and
// a line feed. The source is read byte for byte (Latin-1), so the bytes written are the page's.
constexpr std::string_view JS_DRIVER = R"(
const fs = require('fs');
const source = fs.readFileSync(process.argv[2], 'latin1');
const HTMLout = new Function('"use strict";\n' + source + '\nreturn HTMLout;')();
let written = '';
HTMLout({ write: (text) => { written += text + '\n'; } });
process.stdout.write(Buffer.from(written, 'latin1'));
)";

}   // namespace

// Takes each page through the three forms as a user would: the C program is compiled and run, the
// Perl program is run, and the JavaScript function is called by the driver. Comparing real output
// catches an escape that looks right in the source but means something else to the language.
TEST(SaveAsProgram, GeneratedProgramsPrintTheirPageExactly) {
    for (const Page& page : PAGES) {
        SCOPED_TRACE(page.rule);
        TempDir dir;
        writeFile(dir.file("page.c"), document::SaveAsProgram(page.text, document::FORM_C));
        writeFile(dir.file("page.pl"), document::SaveAsProgram(page.text, document::FORM_PERL));
        writeFile(dir.file("page.js"), document::SaveAsProgram(page.text, document::FORM_JAVASCRIPT));
        writeFile(dir.file("driver.js"), JS_DRIVER);

        // -trigraphs: the C program must hold no trigraph, even for a compiler that reads them.
        const auto compiled =
            runChild({"gcc", "-trigraphs", "-Werror=implicit-int", "-Werror=implicit-function-declaration", "-o",
                      dir.file("page"), dir.file("page.c")});
        // An ASSERT leaves the whole test, so a C program that does not compile also ends the run
        // for the pages after it; there would be no executable to start.
        ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
        testing_support::ChildOptions cgi;
        // These are variables that a web server sets for a CGI request. The Perl program below is
        // run without them and has to print the same header.
        cgi.environment = {"GATEWAY_INTERFACE=CGI/1.1", "REQUEST_METHOD=GET"};
        const auto c = runChild({dir.file("page")}, cgi);
        EXPECT_EQ(c.exitCode, 0);
        EXPECT_EQ(c.out, std::string(CGI_HEADER) + joined(page.lines, "\n"));

        const auto perl = runChild({"perl", "-w", dir.file("page.pl")});
        EXPECT_EQ(perl.exitCode, 0);
        // With -w Perl sends its warnings to standard error. A page text such as ${x} that was
        // interpolated instead of printed could give one, so the stream must be empty.
        EXPECT_EQ(perl.err, "");
        EXPECT_EQ(perl.out, std::string(CGI_HEADER) + joined(page.lines, "\n"));

        const auto js = runChild({"node", dir.file("driver.js"), dir.file("page.js")});
        EXPECT_EQ(js.exitCode, 0) << js.err;
        // The JavaScript form writes a blank where the other two write \n, and the driver adds a
        // line feed after each write call. Each page line therefore ends in blank and line feed,
        // which also shows that one call carries one line.
        EXPECT_EQ(js.out, joined(page.lines, " \n"));
    }
}

// The programs' whole text, byte for byte, is held by the golden files (golden_test.cpp).

TEST(SaveAsProgram, EscapesOfEachForm) {
    // Holds the characters whose escapes differ. In C the text is the format of fprintf, so % is
    // doubled, and ? gets a backslash against trigraphs. Perl interpolates $ and @ between double
    // quotation marks, so these are escaped there. JavaScript uses single quotation marks, so ' is
    // escaped. Backslash, " and # get a backslash in the three forms.
    const std::string line = "<A HREF=\"#x\">50%$@'?\\</A>";
    const std::pair<int, std::string> cases[] = {
        {document::FORM_C, "  fprintf( fout, \"<A HREF=\\\"\\#x\\\">50%%$@'\\?\\\\</A>\\n\");"},
        {document::FORM_PERL, "  print \"<A HREF=\\\"\\#x\\\">50%\\$\\@'?\\\\</A>\\n\";"},
        {document::FORM_JAVASCRIPT, "  doc.write( '<A HREF=\\\"\\#x\\\">50%$@\\'?\\\\</A> ');"},
    };
    for (const auto& [form, written] : cases) {
        SCOPED_TRACE(form);
        // The line feed in front ties the match to the start of a program line, and the brace
        // behind it shows that no further statement follows for a one-line page.
        EXPECT_NE(document::SaveAsProgram(line, form).find("\n" + written + "\n}\n"), std::string::npos);
    }
}

TEST(SaveAsProgram, EveryPageLineEndsWithCrLfWhateverItsLineEnd) {
    // The page has three line ends and four lines. Each statement whose page line had a line end
    // is followed by CR LF, and the last one, for d, by a plain line feed like the rest of the
    // program's frame.
    const std::string program = document::SaveAsProgram("a\rb\nc\r\nd", document::FORM_C);
    EXPECT_NE(program.find("{\n"
                           "  fprintf( fout, \"a\\n\");\r\n"
                           "  fprintf( fout, \"b\\n\");\r\n"
                           "  fprintf( fout, \"c\\n\");\r\n"
                           "  fprintf( fout, \"d\\n\");\n"
                           "}\n"),
              std::string::npos);
}

TEST(SaveWithoutHtml, TagsGoEverythingElseStays) {
    // A > without a tag before it is text and stays, but a < that is never closed takes the rest
    // of the page with it: "x <y" leaves "x ". Entities and line ends are not touched.
    const std::pair<std::string, std::string> cases[] = {
        {"<B>bold</B> &more", "bold &more"},
        {"a > b", "a > b"},
        {"x <y", "x "},
        {"<P>one\r\n<I>two</I>\r\n", "one\r\ntwo\r\n"},
    };
    for (const auto& [page, text] : cases) EXPECT_EQ(document::SaveWithoutHtml(page), text) << page;
}

TEST(SaveUnixFormat, EveryLineEndBecomesLf) {
    // CR LF has to be taken as one line end and a lone CR as another: in "a\r\r\nb\r" the first CR
    // gives one LF, the pair gives the second, and the final CR the third. The row with \0 needs
    // the s suffix, without which the string would stop at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\r\nc\r\n", "a\nb\nc\n"},
        {"a\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\r\r\nb\r", "a\n\nb\n"},
        {"<p>\xe9\0\t\xc3\xa9</p>"s, "<p>\xe9\0\t\xc3\xa9</p>"s},
        {"", ""},
    };
    for (const auto& [page, unix] : cases) EXPECT_EQ(document::SaveUnixFormat(page), unix) << page;
}

TEST(ConvertForSaveAs, EachFilterItsConversion) {
    const std::string page = "<B>\"#\"</B>\r\nx";
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_HTML, page), page);
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_ALL_FILES, page), page);
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_WITHOUT_HTML, page), "\"#\"\r\nx");
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_UNIX, page), "<B>\"#\"</B>\nx");
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_C, page), document::SaveAsProgram(page, document::FORM_C));
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_PERL, page),
              document::SaveAsProgram(page, document::FORM_PERL));
    EXPECT_EQ(document::ConvertForSaveAs(document::FILTER_JAVASCRIPT, page),
              document::SaveAsProgram(page, document::FORM_JAVASCRIPT));
    // A number that belongs to no filter gives an empty optional, so a caller can tell it from a
    // page that converts to an empty text.
    EXPECT_EQ(document::ConvertForSaveAs(0, page), std::nullopt);
    EXPECT_EQ(document::ConvertForSaveAs(8, page), std::nullopt);
}

TEST(WriteConverted, WritesTheWholeConversionOrLeavesThePlaceAsItWas) {
    TempDir dir;
    const std::string page(31999, '"');   // escaped, the program is more than twice the document limit
    ASSERT_TRUE(document::WriteConverted(document::FILTER_C, page, dir.file("quotes.c")));
    const std::string written = readFile(dir.file("quotes.c"));
    // Each quotation mark becomes two bytes, 2 * 31999 = 63998, and the program around them brings
    // the size past 64000. The result must not be cut at the size limit for documents.
    EXPECT_GT(written.size(), 64000u);
    EXPECT_EQ(written, document::SaveAsProgram(page, document::FORM_C));

    // A folder stands where the file should go, with a file inside it that would show whether a
    // failed write removed or replaced anything.
    std::filesystem::create_directory(dir.file("taken"));
    writeFile(dir.file("taken/inside"), "kept");
    EXPECT_EQ(document::WriteConverted(document::FILTER_PERL, page, dir.file("taken")).reason(), "Is a directory");
    EXPECT_EQ(readFile(dir.file("taken/inside")), "kept");
    // The missing parent folder is not created; the system's own error text becomes the reason.
    EXPECT_EQ(document::WriteConverted(document::FILTER_UNIX, page, dir.file("missing/folder.htm")).reason(),
              "No such file or directory");
    EXPECT_FALSE(document::WriteConverted(9, page, dir.file("unknown")));
    // An unknown filter must fail before the destination is opened, or an empty file would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("unknown")));
}

TEST(SaveAsCommand, AConversionLeavesTheDocumentAsItWas) {
    // Relies on the filter numbers running without a gap from FILTER_WITHOUT_HTML to
    // FILTER_JAVASCRIPT; a conversion numbered outside that range would not be tested here.
    for (int filter = document::FILTER_WITHOUT_HTML; filter <= document::FILTER_JAVASCRIPT; ++filter) {
        SCOPED_TRACE(filter);
        TempDir files;
        writeFile(files.file("page.htm"), "<P>\"#\"");
        Harness h("", "", files.file("page.htm"));
        // Typing makes the document differ from its file and adds characters that the conversions
        // change.
        h.edit().type(" it's $5 @ 50%\r\nend");
        const std::string text = h.text();
        h.platform.fileAnswers = {platform::FileDialogResult{true, files.file("converted"), filter}};
        EXPECT_EQ(h.command(base::CMD_SAVE_AS), 1);
        // The expected file is computed from the text in the edit control before the command, so
        // the unsaved typing has to be in it.
        EXPECT_EQ(readFile(files.file("converted")), document::ConvertForSaveAs(filter, text).value());
        EXPECT_EQ(h.text(), text);
        EXPECT_EQ(h.window.caption(), "page.htm - Marquill");
        EXPECT_EQ(base::app().currentPath, files.file("page.htm"));
        // The document still counts as modified and keeps its path, because the converted copy
        // does not hold the user's page in its own form.
        EXPECT_EQ(base::app().modified, 1);
        EXPECT_EQ(readFile(files.file("page.htm")), "<P>\"#\"");
    }
}
