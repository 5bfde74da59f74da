// Keeping a file's line ends: what the file had when it was read, and the text as it goes back.
#pragma once

#include <string>
#include <string_view>

#include "base/app_state.h"

namespace document {

// Lf when the bytes hold at least one line end and every line end is a lone LF; else CrLf.
[[nodiscard]] base::LineEnds LineEndsOf(std::string_view fileBytes);
// The edit control's text as it is written with those line ends: for Lf every CR LF becomes LF
// (a lone CR or LF stays as it is); for CrLf the text unchanged.
[[nodiscard]] std::string WithLineEnds(std::string text, base::LineEnds ends);

}   // namespace document
