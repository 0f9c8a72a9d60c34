/*
 * Test helpers for canvas tests. `at` and `outside` build pointer values on or off the visible
 * canvas. `positionsOf` and `sorted` turn a map's placed objects into comparable point lists. The
 * fixture opens a bare project with two objects, writes a real 24 × 16 yellow icon for Малый and
 * selects the wall in the object tree.
 */
#include "support/canvas_fixture.h"

#include "core/map/map_operations.h"
#include "core/project/paths.h"

#include <QImage>

#include <algorithm>
#include <utility>

namespace vornik::test {

CanvasPointer at(int x, int y, bool shift)
{
    return {QPoint(x, y), true, shift};
}

CanvasPointer outside(int x, int y, bool shift)
{
    return {QPoint(x, y), false, shift};
}

QList<QPoint> positionsOf(const MapDocument &map)
{
    QList<QPoint> positions;
    for (const PlacedObject &entry : map.entries())
        positions << entry.position;
    return positions;
}

QList<QPoint> sorted(QList<QPoint> positions)
{
    // Orders by x and then by y, so two lists holding the same points in any order compare equal
    // once sorted; for example, (5,1) comes before (5,3), and both come before (6,0).
    std::sort(positions.begin(), positions.end(),
              [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    return positions;
}

CanvasFixture::CanvasFixture()
{
    editor.openBareProject();
    editor.addObject("Стена", "Кирпич");
    editor.addObject("Свет", "Малый");
    QImage small(24, 16, QImage::Format_RGB888);
    small.fill(Qt::yellow);
    // The icon is saved where `iconPath` points, in the object's own folder, so code that reads
    // Малый's icon finds a real picture of that size.
    small.save(iconPath("Малый"), "BMP");
    select("[Стена]Кирпич");
}

void CanvasFixture::select(const QString &line)
{
    editor.objectTree.setSelected(editor.objectTree.findText(line));
}

QString CanvasFixture::iconPath(const QString &name) const
{
    return JoinPath(ObjectFolderPath(editor.project.projectFolder, name), "Иконка.bmp");
}

void CanvasFixture::place(const QString &name, const QList<QPoint> &positions)
{
    // The current object name is set before any copy is added; each position then gets its own
    // `AddPlacedObject` call with the tag "[Стена]" followed by the name.
    editor.project.currentObjectName = name;
    for (QPoint p : positions)
        AddPlacedObject(editor.context, p.x(), p.y(), "[Стена]" + name);
}

} // namespace vornik::test
