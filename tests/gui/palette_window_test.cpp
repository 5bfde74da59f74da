// The real window in a light and a dark palette: the page's colours read back from the control,
// and the toolbar's pictures drawn in the palette's button-text colour.
#include <gtest/gtest.h>

#include <Qsci/qscilexerhtml.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPalette>

#include "base/commands.h"
#include "base/readable_colour.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/scintilla_edit.h"
#include "tests/gui/real_window.h"

namespace {

QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xEE, 0xEE, 0xEE);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // Calls without a group set a role for every colour group, so these three must come last;
    // placed earlier, they would be overwritten by the normal text colour.
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// Scintilla keeps colours as 0xBBGGRR.
base::Rgb rgbOf(long bgr) {
    // 0x112233 from Scintilla becomes 0x332211: the low byte moves up to red, the middle one stays
    // and the third moves down to blue. Bits above the 24 are dropped, so the result can be
    // compared with the other overload's.
    const auto c = static_cast<base::Rgb>(bgr);
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// QColor::rgb() puts 0xFF in the alpha byte; without the mask no value here would equal one read
// from Scintilla.
base::Rgb rgbOf(const QColor& colour) { return colour.rgb() & 0xFFFFFFu; }

class PaletteWindowTest : public gui_support::RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        start();
    }
    // The palette belongs to the whole application, so it is put back here even when an assertion
    // failed while the dark one was set.
    void TearDown() override {
        QApplication::setPalette(light);
        RealWindowTest::TearDown();
    }
    // Events queued by the palette change are handled before this returns, so that the reads that
    // follow come after them.
    void usePalette(const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }
    base::Rgb fore(int style) const {
        return rgbOf(edit()->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
    }
    base::Rgb back(int style) const {
        return rgbOf(edit()->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, static_cast<unsigned long>(style)));
    }
    platform::qt::ScintillaEdit* edit() const { return window->edit(); }
    // How many pixels of the button's picture have the colour.
    int pixelsOf(int command, QIcon::Mode mode, const QColor& colour) const {
        // The icon is drawn afresh in the asked mode, whatever the action's own state. Only fully
        // opaque pixels of exactly this colour count, so blended edge pixels are left out and the
        // tests ask for more than ten rather than an exact number.
        const QImage image = window->toolbar()->actionFor(command)->icon().pixmap(QSize(16, 16), mode).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == rgbOf(colour) && qAlpha(image.pixel(x, y)) == 255;
        return count;
    }

    // Copied when the fixture is constructed, before a test changes anything. Each test gets a new
    // fixture, so a dark palette left behind would be taken for the light one here.
    const QPalette light = QApplication::palette();
};

}   // namespace

TEST_F(PaletteWindowTest, ADarkPaletteColoursThePageToReadAndTheLightOneBringsTheLightSetBack) {
    // A lexer that no window has recoloured, which supplies the stock colours and the style names.
    const QsciLexerHTML reference;
    EXPECT_EQ(fore(QsciLexerHTML::Tag), rgbOf(reference.defaultColor(QsciLexerHTML::Tag)));

    const QPalette dark = darkPalette();
    usePalette(dark);
    const base::Rgb page = rgbOf(dark.color(QPalette::Base));
    EXPECT_EQ(back(QsciScintillaBase::STYLE_DEFAULT), page);
    for (int style : {QsciLexerHTML::Default, QsciLexerHTML::Tag, QsciLexerHTML::UnknownTag, QsciLexerHTML::Attribute,
                      QsciLexerHTML::HTMLDoubleQuotedString, QsciLexerHTML::HTMLComment, QsciLexerHTML::Entity}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(back(style), page);
        EXPECT_TRUE(base::IsDarkBackground(back(style), fore(style)));
    }
    // Style numbers have gaps; an empty description marks one the lexer does not use, and its
    // colours are not checked.
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        if (reference.description(style).isEmpty()) continue;
        SCOPED_TRACE(reference.description(style).toStdString());
        EXPECT_GE(base::ContrastRatio(fore(style), back(style)), base::READABLE_CONTRAST);
    }
    const base::Rgb tag = fore(QsciLexerHTML::Tag);
    // In 0xRRGGBB the low byte is blue and the shift by 16 leaves red.
    EXPECT_GT(tag & 0xFF, tag >> 16);   // tags stay blue
    EXPECT_EQ(rgbOf(edit()->SendScintilla(QsciScintillaBase::SCI_GETCARETFORE)), rgbOf(dark.color(QPalette::Text)));

    usePalette(light);
    EXPECT_EQ(fore(QsciLexerHTML::Tag), rgbOf(reference.defaultColor(QsciLexerHTML::Tag)));
    EXPECT_EQ(back(QsciLexerHTML::Tag), rgbOf(light.color(QPalette::Base)));
}

// Letters and outlines take the button-text colour, greyed ones its disabled colour.
TEST_F(PaletteWindowTest, ToolbarPicturesAreDrawnInTheButtonTextColour) {
    setState("a|b");   // nothing selected: Cut is greyed
    // Light comes second, so pictures kept from the dark round would fail here.
    for (const QPalette& palette : {darkPalette(), light}) {
        usePalette(palette);
        const QColor ink = palette.color(QPalette::Active, QPalette::ButtonText);
        const QColor greyedInk = palette.color(QPalette::Disabled, QPalette::ButtonText);
        EXPECT_GT(pixelsOf(base::CMD_BOLD, QIcon::Normal, ink), 10);
        EXPECT_GT(pixelsOf(base::CMD_PARAGRAPH, QIcon::Normal, ink), 10);
        EXPECT_GT(pixelsOf(base::CMD_BOLD, QIcon::Disabled, greyedInk), 10);
        // No pixel may keep the normal ink, so a greyed picture has to be recoloured as a whole.
        EXPECT_EQ(pixelsOf(base::CMD_BOLD, QIcon::Disabled, ink), 0);
    }
}
