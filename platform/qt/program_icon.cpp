// The program's picture, painted in code from the shapes of resources/icons/marquill.svg, so
// that no image file is decoded and no image-format plugin is looked for at start-up.
#include "platform/qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/qt/qt_picture.h"

namespace platform::qt {

namespace {

constexpr qreal GRID = 48;   // the picture's own units, as in the SVG's view box

QPen outline(QRgb colour, qreal width, Qt::PenJoinStyle join = Qt::MiterJoin, Qt::PenCapStyle cap = Qt::FlatCap) {
    return QPen(QColor::fromRgb(colour), width, Qt::SolidLine, cap, join);
}

// A page with a folded corner and rounded lower corners.
QPainterPath page() {
    QPainterPath path(QPointF(9, 3));
    path.lineTo(31, 3);
    path.lineTo(40, 12);
    path.lineTo(40, 44);
    path.arcTo(QRectF(38, 43, 2, 2), 0, -90);
    path.lineTo(9, 45);
    path.arcTo(QRectF(8, 43, 2, 2), 270, -90);
    path.lineTo(8, 4);
    path.arcTo(QRectF(8, 3, 2, 2), 180, -90);
    path.closeSubpath();
    return path;
}

// The angle brackets of a tag.
QPainterPath brackets() {
    QPainterPath path(QPointF(19, 21));
    path.lineTo(12, 28);
    path.lineTo(19, 35);
    path.moveTo(29, 21);
    path.lineTo(36, 28);
    path.lineTo(29, 35);
    return path;
}

QPainterPath quill() {
    QPainterPath path(QPointF(44, 4));
    path.cubicTo(33, 8, 26, 17, 22.5, 30);
    path.lineTo(21, 36);
    path.lineTo(24.3, 31.2);
    path.cubicTo(33, 27, 40, 17, 44, 4);
    path.closeSubpath();
    return path;
}

QPainterPath quillShaft() {
    QPainterPath path(QPointF(42, 7));
    path.cubicTo(34, 13, 28, 21, 23.5, 31);
    return path;
}

void paintProgramPicture(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / GRID, box.height() / GRID);
    constexpr QRgb NAVY = 0x000080;
    constexpr QRgb DARK_BROWN = 0x5a3d00;
    painter.setPen(outline(NAVY, 2));
    painter.setBrush(QColor::fromRgb(0xfdfdfb));
    painter.drawPath(page());
    QPainterPath fold(QPointF(31, 3));
    fold.lineTo(31, 12);
    fold.lineTo(40, 12);
    painter.fillPath(fold, QColor::fromRgb(0xdfe3f3));
    painter.strokePath(fold, outline(NAVY, 2, Qt::RoundJoin));
    painter.strokePath(brackets(), outline(0x0b4fa8, 3.2, Qt::RoundJoin, Qt::RoundCap));
    painter.setPen(outline(DARK_BROWN, 1, Qt::RoundJoin));
    painter.setBrush(QColor::fromRgb(0xb8860b));
    painter.drawPath(quill());
    painter.strokePath(quillShaft(), outline(DARK_BROWN, 0.8));
    painter.restore();
}

}   // namespace

// It names the one size the installed picture has, so a window manager is offered what it was
// before; any other size asked for is drawn sharp.
// The program's own colours, whatever the palette.
QIcon programIcon() {
    return drawnIcon(
        [](QPainter& painter, const QRectF& box, const PictureLook&) { paintProgramPicture(painter, box); },
        {QSize(48, 48)});
}

}   // namespace platform::qt
