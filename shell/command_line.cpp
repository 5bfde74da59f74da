// The editor's command line.
#include "shell/command_line.h"

namespace shell {

ProgramRequest ParseArguments(const std::vector<std::string>& arguments) {
    ProgramRequest request;
    // Everything after this word is handed on unread: in "--save-as --help" the second word is a
    // conversion word, not a request for help.
    if (!arguments.empty() && arguments[0] == "--save-as") {
        request.kind = ProgramRequest::Kind::SaveAs;
        request.saveAsWords.assign(arguments.begin() + 1, arguments.end());
        return request;
    }
    std::vector<std::string> words;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (!options || !argument.starts_with("--")) {
            words.push_back(argument);
        } else if (argument == "--") {
            // The marker itself is dropped; a second "--" is then an ordinary word.
            options = false;
        } else if (argument == "--help" || argument == "--version") {
            request.kind = argument == "--help" ? ProgramRequest::Kind::Help : ProgramRequest::Kind::Version;
            // The first deciding word wins: "--help --bad" gives Help, "--bad --help" gives
            // UnknownOption.
            return request;
        } else {
            request.kind = ProgramRequest::Kind::UnknownOption;
            request.option = argument;
            return request;
        }
    }
    request.file = CommandLineOf(words);
    return request;
}

// {"my", "page.htm"} gives "my page.htm"; no words give an empty line.
std::string CommandLineOf(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

}   // namespace shell
