// The command-line Save As, reporting on standard error with the editor's own texts.
#include "document/save_as_command.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "base/message_boxes.h"
#include "base/size_rule.h"
#include "document/conversions.h"
#include "document/document_file.h"
#include "document/line_ends.h"

namespace document {
namespace {

struct FormName {
    std::string_view name;
    int filter;
};

constexpr FormName FORM_NAMES[] = {
    {"html", FILTER_HTML}, {"text", FILTER_WITHOUT_HTML}, {"unix", FILTER_UNIX},
    {"c", FILTER_C},       {"perl", FILTER_PERL},         {"js", FILTER_JAVASCRIPT},
};

constexpr std::string_view USAGE =
    "Usage: marquill --save-as FORM INPUT OUTPUT\n"
    "FORM is one of html, text, unix, c, perl, js\n";

std::optional<int> filterNamed(std::string_view name) {
    for (const FormName& form : FORM_NAMES)
        if (form.name == name) return form.filter;
    return std::nullopt;
}

struct Page {
    std::string text;
    base::LineEnds lineEnds;
};

// The page as Open reads it, line ends repaired and remembered. A conversion is no editor: only
// the largest page the editor could hold, or memory, limits it.
std::optional<Page> readPage(const std::string& path, std::ostream& err) {
    std::string bytes;
    const ReadResult result = ReadDocumentBytes(path, bytes, base::LARGEST_PAGE + 1);
    if (result == ReadResult::TooLarge) err << base::FileTooLargeText(path, ReportedSize(path)) << '\n';
    if (result == ReadResult::OutOfMemory) err << base::FileOutOfMemoryText(path, ReportedSize(path)) << '\n';
    if (result != ReadResult::Read) return std::nullopt;
    const base::LineEnds ends = LineEndsOf(bytes);
    return Page{ExpandLineEnds(std::move(bytes)), ends};
}

// As Save As writes it: the page itself goes back with its own line ends.
base::WriteResult writePage(int filter, const Page& page, const std::string& path) {
    if (filter == FILTER_HTML) return WriteDocumentFile(path, WithLineEnds(page.text, page.lineEnds));
    return WriteConverted(filter, page.text, path);
}

}   // namespace

int RunSaveAsCommand(const std::vector<std::string>& arguments, std::ostream& err) {
    const std::optional<int> filter = arguments.size() == 3 ? filterNamed(arguments[0]) : std::nullopt;
    if (!filter) {
        err << USAGE;
        return 2;
    }
    const std::string& input = arguments[1];
    const std::string& output = arguments[2];
    const std::optional<Page> page = readPage(input, err);
    if (!page) {
        err << base::FormatWithArgument("Could not read file %s!", input) << '\n';
        return 1;
    }
    if (const base::WriteResult written = writePage(*filter, *page, output); !written) {
        err << base::WriteFailureText(output, written.reason()) << '\n';
        return 1;
    }
    return 0;
}

}   // namespace document
