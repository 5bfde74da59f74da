// Dialog and message texts: the core's bytes as Qt strings and back, and labels without mnemonics.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform::qt {

// Valid UTF-8 is read as UTF-8, any other text as Windows-1252.
QString toQString(std::string_view text);
// Texts go back to the core as UTF-8.
std::string toBytes(const QString& text);
// A label's text as it reads: single '&' dropped, "&&" shown as one '&'.
QString withoutMnemonics(const QString& text);

}   // namespace platform::qt
