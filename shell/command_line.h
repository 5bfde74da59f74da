// What the editor's arguments ask for: the editor on a file, a conversion, the usage or the version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr std::string_view USAGE_TEXT =
    "Usage: marquill [--] [FILE]\n"
    "       marquill --save-as FORM INPUT OUTPUT\n"
    "\n"
    "Marquill is an HTML source editor. With FILE it opens that page.\n"
    "\n"
    "  --save-as FORM INPUT OUTPUT  convert INPUT as File > Save As does and write OUTPUT;\n"
    "                               FORM is one of html, text, unix, c, perl, js\n"
    "  --help                       show this help and exit\n"
    "  --version                    show the version and exit\n"
    "  --                           end the options: FILE may begin with dashes\n";

struct ProgramRequest {
    enum class Kind { Edit, SaveAs, Help, Version, UnknownOption };
    Kind kind = Kind::Edit;
    std::string file;                       // Edit: the words that are no options, joined by single blanks
    std::vector<std::string> saveAsWords;   // SaveAs: the words after --save-as
    std::string option;                     // UnknownOption: the word as typed
};

// --save-as counts only as the first word; --help and --version anywhere before "--"; any other
// word beginning with "--" before "--" is an unknown option.
[[nodiscard]] ProgramRequest ParseArguments(const std::vector<std::string>& arguments);
// The words as one path, joined by single blanks.
std::string CommandLineOf(const std::vector<std::string>& words);

}   // namespace shell
