// The document codec, on the Windows-1252 table every layer shares.
#include "platform/qt/document_codec.h"

#include "base/windows1252.h"

namespace platform::qt {

// Turns a document's bytes into Qt text and back. In each direction the utf8 flag chooses between
// Qt's own UTF-8 conversion and the shared Windows-1252 table, which decodes byte by byte.
QString decodeDocument(std::string_view bytes, bool utf8) {
    if (utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text.push_back(base::windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string encodeDocument(const QString& text, bool utf8) {
    if (utf8) {
        const QByteArray bytes = text.toUtf8();
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }
    // The table function reads UTF-8, hence the detour. One unmappable character grows into
    // several bytes here.
    const QByteArray characters = text.toUtf8();
    return base::windows1252FromUtf8({characters.constData(), static_cast<std::size_t>(characters.size())},
                                     base::Unmappable::CharacterReference);
}

}   // namespace platform::qt
