// Our own checks of what a page refers to, beside tidy's: local files that do not exist, #name
// targets that name no anchor, pictures whose WIDTH and HEIGHT differ from their own size.
// Network links are never fetched.
#pragma once

#include <string>
#include <vector>

#include "document/page_check.h"

namespace document {

// The findings on the references of the report, in document order. Relative links are taken
// from pageFolder; with no folder (an untitled page) only file: links and #names are checked.
[[nodiscard]] std::vector<Finding> LinkFindings(const TidyReport& report, const std::string& pageFolder);

}   // namespace document
