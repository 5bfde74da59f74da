// Pictures of drawing steps as Qt icons: drawn when a size is asked for, so they are sharp at
// 16 x 16, at 32 x 32 and on a high-density screen, and nothing is decoded at start-up.
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QRectF>
#include <QSize>

#include <functional>

#include "platform/picture.h"

class QPainter;

namespace platform::qt {

// The palette's colours a picture is drawn in, for a usable or a greyed button.
struct PictureLook {
    QColor ink;    // BUTTON_TEXT
    QColor face;   // the button behind the picture
    bool greyed = false;
};

// Paints a picture scaled to fill the box, in the look.
using PaintInBox = std::function<void(QPainter&, const QRectF&, const PictureLook&)>;

void paintPicture(QPainter& painter, const QRectF& box, Picture picture, const PictureLook& look);
QIcon iconOf(Picture picture);
// An icon painted at each size and look asked for, again when the palette changes; sizes are the
// ones it names as its own.
QIcon drawnIcon(PaintInBox paint, QList<QSize> sizes);

}   // namespace platform::qt
