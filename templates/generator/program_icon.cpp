#include "program_icon.h"

#include "icon_canvas.h"
#include "item_art.h"
#include "level_art.h"

#include "core/error/vornik_error.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kScale = 2;
constexpr int kProgramIconSize = kIconSize * kScale;

} // namespace

void WriteProgramIcon(const QString &path)
{
    // The kit's sign for the desktop: a gun before a brick wall, the icons a map is built from,
    // drawn twice as large on a transparent ground.
    QImage icon(kProgramIconSize, kProgramIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.scale(kScale, kScale);
        DrawBrickWall(painter);
        DrawGun(painter);
    }
    if (!icon.save(path, "PNG"))
        throw vornik::VornikError(QStringLiteral("Не удалось записать значок программы «%1».").arg(path));
}
