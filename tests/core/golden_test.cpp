// The whole-document transforms against their golden files: tests/golden/NAME.in through the
// transform gives NAME.expected byte for byte; a difference is shown as a diff of the two.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/commands.h"
#include "build_settings.h"
#include "document/conversions.h"
#include "platform/messages.h"
#include "tests/core/child_process.h"
#include "tests/core/harness.h"

using testing_support::Harness;
using testing_support::readFile;

namespace {

// The programs name the home page the build was given; their golden files say @HOME_PAGE@.
constexpr std::string_view HOME_PAGE = "@HOME_PAGE@";
// Table Of Contents goes in at the caret, which the page marks with a comment of its own.
constexpr std::string_view CONTENTS_MARK = "<!-- contents -->\r\n";

std::string golden(std::string_view name) { return readFile(std::string(MARQUILL_GOLDEN_DIR "/") + std::string(name)); }

// The page with the command run on it, in a headless window with fresh settings.
std::string afterCommand(std::string_view page, int command, platform::Selection selection) {
    Harness h;
    h.edit().setText(page);
    h.edit().setSelection(selection.start, selection.end);
    h.platform.dialogScripts.push_back([](platform::headless::HeadlessDialog& d) { d.press(platform::IDOK); });
    h.command(command);
    return h.text();
}

std::string program(std::string_view page, int form) {
    std::string text = document::SaveAsProgram(page, form);
    for (std::size_t at = text.find(build::homePage); at != std::string::npos; at = text.find(build::homePage, at))
        text.replace(at, std::string_view(build::homePage).size(), HOME_PAGE);
    return text;
}

struct Transform {
    const char* name;
    std::function<std::string(std::string_view)> apply;
};

const Transform TRANSFORMS[] = {
    {"c_program", [](std::string_view page) { return program(page, document::FORM_C); }},
    {"perl_program", [](std::string_view page) { return program(page, document::FORM_PERL); }},
    {"javascript_program", [](std::string_view page) { return program(page, document::FORM_JAVASCRIPT); }},
    {"name_headings", [](std::string_view page) { return afterCommand(page, base::CMD_NAME_HEADINGS, {}); }},
    {"table_of_contents",
     [](std::string_view page) {
         const int caret = static_cast<int>(page.find(CONTENTS_MARK) + CONTENTS_MARK.size());
         return afterCommand(page, base::CMD_TABLE_OF_CONTENTS, {caret, caret});
     }},
    {"remove_html",
     [](std::string_view page) {
         return afterCommand(page, base::CMD_REMOVE_HTML, {0, static_cast<int>(page.size())});
     }},
};

}   // namespace

TEST(GoldenFiles, EachTransformGivesItsExpectedBytes) {
    for (const Transform& t : TRANSFORMS) {
        SCOPED_TRACE(t.name);
        const std::string in = golden(std::string(t.name) + ".in");
        const std::string expected = golden(std::string(t.name) + ".expected");
        ASSERT_FALSE(in.empty());
        const std::string actual = t.apply(in);
        if (actual == expected) continue;
        testing_support::TempDir dir;
        testing_support::writeFile(dir.file("actual"), actual);
        const auto diff = testing_support::runChild({"diff", "-u", "--label", "expected", "--label", "actual",
                                                     std::string(MARQUILL_GOLDEN_DIR "/") + t.name + ".expected",
                                                     dir.file("actual")});
        ADD_FAILURE() << diff.out;
    }
}
