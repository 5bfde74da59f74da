// The document codec. Windows-1252 is Latin-1 except for 0x80-0x9F; its five unassigned bytes
// keep their C1 code points so that every byte survives a trip through the clipboard.
#include "platform/qt/document_codec.h"

#include <QList>

#include <array>

namespace platform::qt {
namespace {

constexpr std::array<char32_t, 32> WINDOWS_1252_HIGH{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t windows1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? WINDOWS_1252_HIGH[byte - 0x80] : byte;
}

char unicodeToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < WINDOWS_1252_HIGH.size(); ++i)
        if (WINDOWS_1252_HIGH[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}   // namespace

QString decodeDocument(std::string_view bytes, bool utf8) {
    if (utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text.push_back(windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string encodeDocument(const QString& text, bool utf8) {
    if (utf8) {
        const QByteArray bytes = text.toUtf8();
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }
    std::string bytes;
    for (const char32_t c : text.toUcs4()) bytes.push_back(unicodeToWindows1252(c));
    return bytes;
}

}   // namespace platform::qt
