// The icon's pictures are compiled into the program.
#include "platform/qt/program_icon.h"

#include <QImageReader>
#include <QtGlobal>

// Outside any namespace, as the resource initialiser must be.
static void initProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace platform::qt {

QIcon programIcon() {
    initProgramIconResource();
    QIcon icon;
    // Without Qt's SVG support the scalable picture would be an empty entry of the icon.
    if (QImageReader::supportedImageFormats().contains("svg")) icon.addFile(QStringLiteral(":/icons/marquill.svg"));
    icon.addFile(QStringLiteral(":/icons/marquill-48.png"), QSize(48, 48));
    return icon;
}

}   // namespace platform::qt
