// Pictures of drawing steps as Qt icons: drawn when a size is asked for, so they are sharp at
// 16 x 16, at 32 x 32 and on a high-density screen, and nothing is decoded at start-up.
#pragma once

#include <QIcon>
#include <QList>
#include <QRectF>
#include <QSize>

#include <functional>

#include "platform/picture.h"

class QPainter;

namespace platform::qt {

// Paints a picture scaled to fill the box.
using PaintInBox = std::function<void(QPainter&, const QRectF&)>;

void paintPicture(QPainter& painter, const QRectF& box, Picture picture);
QIcon iconOf(Picture picture);
// An icon painted at each size asked for; sizes are the ones it names as its own.
QIcon drawnIcon(PaintInBox paint, QList<QSize> sizes);

}   // namespace platform::qt
