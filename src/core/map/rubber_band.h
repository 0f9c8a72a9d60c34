#pragma once

#include <QPoint>
#include <QRect>

namespace vornik {

class MapDocument;

// The rectangle a drag on the empty canvas draws; its release selects the copies it touches.
class RubberBand {
public:
    void start(QPoint point, bool adding);
    void extend(QPoint point);
    bool active() const { return m_active; }
    // The area between the press and the pointer, both corners inside; empty while not drawn.
    QRect area() const;
    // The copies the area touches become the selection, or are added to it (Ctrl held at the
    // press); the band is gone.
    void finish(MapDocument &map);

private:
    bool m_active = false;
    bool m_adding = false;
    QPoint m_from;
    QPoint m_to;
};

} // namespace vornik
