// The application's style: the style Qt or the program chose, except that the toolbar extension
// button's picture is taken from it only when the button is first drawn. Qt's pictures are image
// files, and decoding the first one loads every image-format plugin, which would otherwise happen
// while the toolbar is made at start-up.
#pragma once

class QStyle;

namespace platform::qt {

// Puts the application in the given style (taking it over), or, when none is given, in the one
// it has; does nothing when that is already the program's style. An application with a style
// sheet keeps its style as it is.
void useProgramStyle(QStyle* base = nullptr);

}   // namespace platform::qt
