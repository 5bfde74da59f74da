// Pictures of drawing steps as Qt icons: drawn when a size is asked for, so they are sharp at
// 16 x 16, at 32 x 32 and on a high-density screen, and nothing is decoded at start-up.
#pragma once

#include <QIcon>
#include <QRectF>

#include "platform/picture.h"

class QPainter;

namespace platform::qt {

void paintPicture(QPainter& painter, const QRectF& box, Picture picture);
QIcon iconOf(Picture picture);

}   // namespace platform::qt
