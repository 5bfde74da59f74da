// Links from a page to a chosen file, and the percent-encoding they share with file URLs.
#include "document/file_link.h"

#include <charconv>
#include <filesystem>

#include "base/app_state.h"
#include "document/file_dialogs.h"

namespace document {
namespace {

namespace fs = std::filesystem;

// The folder and the file as lexically clean absolute paths; nothing when either is relative.
std::optional<std::pair<fs::path, fs::path>> absolutePair(std::string_view pagePath, std::string_view filePath) {
    const fs::path page(pagePath), file(filePath);
    // A page path that ends in a slash names no file, so it is turned down like a relative one and
    // LinkToFile falls back to the file URL.
    if (!page.is_absolute() || !file.is_absolute() || !page.has_filename()) return std::nullopt;
    return std::pair{page.parent_path().lexically_normal(), file.lexically_normal()};
}

}   // namespace

std::string PercentEncodedPath(std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    // Unsigned, so that a byte above 127 gives table indexes from 0 to 15: 0xE9 becomes "%E9". A
    // '%' itself becomes "%25", which lets PercentDecoded restore the exact bytes.
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

std::string PercentDecoded(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char* digits = encoded.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie inside the text and both must parse: "%4G" stops after one digit
        // and "%4" at the end is too short, so each keeps its '%'.
        if (encoded[i] == '%' && i + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            // Skips the digits, so decoded bytes are not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            decoded += encoded[i];
        }
    }
    return decoded;
}

std::string PathToFileUrl(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return "file://" + PercentEncodedPath(error ? path : absolute.lexically_normal().string());
}

std::string LinkToFile(std::string_view pagePath, std::string_view filePath) {
    const auto paths = pagePath.empty() ? std::nullopt : absolutePair(pagePath, filePath);
    if (!paths) return PathToFileUrl(std::string(filePath));
    // Works on the names alone, without following symbolic links: from the folder /www/a to
    // /www/img/x.gif it gives "../img/x.gif".
    const fs::path relative = paths->second.lexically_relative(paths->first);
    if (relative.empty()) return PathToFileUrl(std::string(filePath));
    return PercentEncodedPath(relative.generic_string());
}

std::optional<std::string> ChooseFileLink(int filterIndex) {
    const auto path = ChooseBrowseFile(filterIndex);
    if (!path) return std::nullopt;
    return LinkToFile(base::app().currentPath, *path);
}

}   // namespace document
