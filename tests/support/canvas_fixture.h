#pragma once

#include "core/map/canvas_controller.h"
#include "support/test_editor.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace vornik::test {

// The pointer over the visible canvas, or outside it.
CanvasPointer at(int x, int y, bool shift = false);
CanvasPointer outside(int x, int y, bool shift = false);

QList<QPoint> positionsOf(const MapDocument &map);
QList<QPoint> sorted(QList<QPoint> positions);

// A project with the 32 × 32 wall Кирпич (selected in the tree) and the 24 × 16 light Малый.
struct CanvasFixture {
    CanvasFixture();

    void select(const QString &line);
    QString iconPath(const QString &name) const;
    // Copies of the current object at the positions, as a loaded map has them.
    void place(const QString &name, const QList<QPoint> &positions);

    CanvasController &canvas() { return editor.canvas; }
    EditorContext &context() { return editor.context; }

    TestEditor editor;
};

} // namespace vornik::test
