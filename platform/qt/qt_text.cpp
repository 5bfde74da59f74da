// Text conversion between the core's bytes and QString, through the document codec.
#include "platform/qt/qt_text.h"

#include "base/utf8.h"
#include "platform/qt/document_codec.h"

namespace platform::qt {

QString toQString(std::string_view text) { return decodeDocument(text, base::isValidUtf8(text)); }

std::string toBytes(const QString& text) { return encodeDocument(text, true); }

QString withoutMnemonics(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 >= text.size()) break;
            ++i;
        }
        result += text[i];
    }
    return result;
}

}   // namespace platform::qt
