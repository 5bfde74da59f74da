// Where the editor finds the files it ships: the starting pages and the help page.
#pragma once

#include <string>

namespace shell {

// "template" beside the settings file when it exists, else the installed one.
std::string TemplateFolder();
std::string HelpFile();

}   // namespace shell
