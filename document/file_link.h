// The link a Browse button gives for a chosen file: one that survives publishing the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace document {

// The bytes of a path with everything but letters, digits, "-._~" and "/" as %XX.
[[nodiscard]] std::string PercentEncodedPath(std::string_view path);
// The bytes a percent-encoded path stands for; a '%' not followed by two hex digits stays as it is.
[[nodiscard]] std::string PercentDecoded(std::string_view encoded);
// The standard file URL of the path made absolute, percent-encoded; nothing is lower-cased.
[[nodiscard]] std::string PathToFileUrl(const std::string& path);
// The file's path relative to the folder of the page's file, percent-encoded, "../" where needed;
// the file URL when the page is untitled or either path is not absolute.
[[nodiscard]] std::string LinkToFile(std::string_view pagePath, std::string_view filePath);
// The Browse dialog with the filter chosen in advance, then the link from the current page to the
// chosen file; nothing when the dialog is cancelled.
[[nodiscard]] std::optional<std::string> ChooseFileLink(int filterIndex);

}   // namespace document
