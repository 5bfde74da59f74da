// The edit control's colours, chosen from the palette: the HTML lexer's own (light) set on a
// light palette, and its dark counterpart whenever the window's background is dark. Every text
// colour keeps at least the readable contrast on the background it is drawn on. Whatever else
// colours the page (a highlight, a marker) asks here too, so it reads on either palette.
#pragma once

#include <QColor>
#include <QPalette>

class QsciScintilla;

namespace platform::qt {

bool isDarkPalette(const QPalette& palette);
// A text colour chosen for a light page, as it shows on the palette: the same colour or its
// dark counterpart, made to read on `behind` (the palette's base when invalid).
QColor textColourFor(const QPalette& palette, const QColor& light, QColor behind = {});
// A background chosen for a light page (a highlight, a style's paper): the palette's base for
// white, else the colour or, on a dark palette, its dark counterpart.
QColor backgroundColourFor(const QPalette& palette, const QColor& light);
// Colours every style of the control's lexer, the caret, the selection and the margins.
void colourEditControl(QsciScintilla& edit, const QPalette& palette);

}   // namespace platform::qt
