// How the document's bytes become Qt text and back: UTF-8 for a UTF-8 document, else Windows-1252.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform::qt {

// Every byte has a character, so a Windows-1252 text comes back unchanged from encodeDocument.
QString decodeDocument(std::string_view bytes, bool utf8);
// A character that Windows-1252 lacks becomes its numeric character reference, as a dialog's
// answer does, so that the page still shows it.
std::string encodeDocument(const QString& text, bool utf8);

}   // namespace platform::qt
