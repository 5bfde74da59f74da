// The Save As conversions: the page without HTML, with UNIX line ends, or as a program that prints it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/atomic_file.h"

namespace document {

// Save-dialog filter numbers, from 1 as the dialog counts them.
inline constexpr int FILTER_HTML = 1;
inline constexpr int FILTER_WITHOUT_HTML = 2;
inline constexpr int FILTER_UNIX = 3;
inline constexpr int FILTER_C = 4;
inline constexpr int FILTER_PERL = 5;
inline constexpr int FILTER_JAVASCRIPT = 6;
inline constexpr int FILTER_ALL_FILES = 7;

// Program forms of SaveAsProgram.
inline constexpr int FORM_C = 0;            // a C CGI program
inline constexpr int FORM_PERL = 1;         // a Perl CGI script
inline constexpr int FORM_JAVASCRIPT = 2;   // a JavaScript function writing to its argument

std::string SaveWithoutHtml(std::string_view text);
// Every line end (CR LF, a lone CR, a lone LF) becomes LF.
std::string SaveUnixFormat(std::string_view text);
// A program that prints the page line by line, each line followed by a line feed (form 2: by a
// blank). The page's characters are escaped so that the program prints them exactly.
std::string SaveAsProgram(std::string_view text, int form);

// The bytes Save As writes for the filter: filters 1 and 7 the text itself, 2 to 6 a conversion;
// none for any other number.
std::optional<std::string> ConvertForSaveAs(int filter, std::string_view text);
// Converts and writes the file atomically; an error when the filter is unknown or the write failed.
base::WriteResult WriteConverted(int filter, std::string_view text, const std::string& path);

}   // namespace document
