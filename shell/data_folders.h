// Where the editor finds the files it ships: the starting pages and the help page.
#pragma once

#include <filesystem>
#include <string>

namespace shell {

// "template" beside the settings file when it exists, else the installed one.
std::string TemplateFolder();
std::string HelpFile();
// A program run where it was built finds its shipped files beside it, in share/marquill; an
// installed one finds them under PREFIX/share/marquill.
bool IsBuildFolder(const std::filesystem::path& programFolder);

}   // namespace shell
