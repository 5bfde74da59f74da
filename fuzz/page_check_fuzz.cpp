// The page check on any bytes: tidy's findings, the references and anchors taken from its tree,
// our own link checks, Tidy Page's text and the column mapping never crash, and every finding's
// place maps into the page.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/link_checks.h"
#include "document/page_check.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    const document::CheckSettings settings{(flags & 1) != 0, (flags & 2) != 0};
    const std::string_view page = input.rest();
    const document::TidyReport report = document::RunTidy(page, settings);
    for (const document::Finding& f : report.findings)
        if (f.line < 0 || f.column < 0 || f.message.empty()) std::abort();
    // No folder: only the page's own anchors are looked up, nothing is read from the disk.
    (void)document::LinkFindings(report, "");
    if (flags & 4)
        (void)document::TidyText(page, settings, (flags & 8) ? document::TagCase::Upper : document::TagCase::Lower);
    const int column = 1 + (flags >> 4) * 7;
    if (document::ColumnOffset(page, column, settings.utf8) > page.size()) std::abort();
    return 0;
}
