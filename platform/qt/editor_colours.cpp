// The light set is the one the lexer defines; the dark set mirrors each colour's lightness, so
// that tags, attributes and strings keep their hues, and then moves it until it reads.
#include "platform/qt/editor_colours.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include "base/readable_colour.h"

namespace platform::qt {

namespace {

base::Rgb rgbOf(const QColor& colour) { return colour.rgb() & 0xFFFFFFu; }

QColor colourOf(base::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Scintilla's styles beyond the lexer's: the text area outside any lexed text and the margins.
constexpr unsigned long STYLE_DEFAULT = QsciScintillaBase::STYLE_DEFAULT;

}   // namespace

bool isDarkPalette(const QPalette& palette) {
    return base::IsDarkBackground(rgbOf(palette.color(QPalette::Window)), rgbOf(palette.color(QPalette::WindowText)));
}

QColor textColourFor(const QPalette& palette, const QColor& light, QColor behind) {
    if (!behind.isValid()) behind = palette.color(QPalette::Base);
    const base::Rgb wanted = isDarkPalette(palette) ? base::MirroredLightness(rgbOf(light)) : rgbOf(light);
    return colourOf(base::ReadableOn(wanted, rgbOf(behind)));
}

QColor backgroundColourFor(const QPalette& palette, const QColor& light) {
    if (rgbOf(light) == 0xFFFFFF) return palette.color(QPalette::Base);
    return isDarkPalette(palette) ? colourOf(base::MirroredLightness(rgbOf(light))) : light;
}

void colourEditControl(QsciScintilla& edit, const QPalette& palette) {
    QsciLexer* lexer = edit.lexer();
    const QsciLexerHTML reference;   // the light set, as the lexer defines it
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    lexer->setDefaultPaper(base);
    lexer->setDefaultColor(text);
    // A style that keeps the lexer's general colours has the palette's own text and base.
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        if (reference.description(style).isEmpty()) continue;
        const QColor lightPaper = reference.defaultPaper(style);
        const QColor paper =
            lightPaper == reference.QsciLexer::defaultPaper() ? base : backgroundColourFor(palette, lightPaper);
        const QColor lightText = reference.defaultColor(style);
        const QColor plain = paper == base ? text : textColourFor(palette, text, paper);
        lexer->setPaper(paper, style);
        lexer->setColor(
            lightText == reference.QsciLexer::defaultColor() ? plain : textColourFor(palette, lightText, paper), style);
    }
    edit.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, STYLE_DEFAULT, base);
    edit.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, STYLE_DEFAULT, text);
    edit.setCaretForegroundColor(text);
    edit.setSelectionBackgroundColor(palette.color(QPalette::Highlight));
    edit.setSelectionForegroundColor(palette.color(QPalette::HighlightedText));
    edit.setMarginsBackgroundColor(palette.color(QPalette::Window));
    edit.setMarginsForegroundColor(palette.color(QPalette::WindowText));
}

}   // namespace platform::qt
