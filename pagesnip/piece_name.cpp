// The names of the piece files: the input path less its extension, the number, ".htm".
#include "piece_name.h"

std::string_view baseNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart) return path;
    return path.substr(0, dot);
}

bool FileToTextName(std::string_view path, std::string& out, std::int64_t n) {
    if (path.empty()) return false;
    out.assign(baseNameOf(path));
    out += std::to_string(n);
    out += ".htm";
    return true;
}
