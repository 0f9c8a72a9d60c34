/*
 * Paints the map's placed objects that fall within a screen area. At a zoom that does not reduce,
 * it scales the painter and draws each icon directly. At a reducing zoom, it blends prescaled
 * icons pixel by pixel into a reused premultiplied buffer and draws that buffer once. Scaled icons
 * are cached by source image, and setZoom empties the cache whenever the zoom changes.
 */
#include "ui/placed_objects_painter.h"

#include <QPainter>

namespace vornik {

namespace {

constexpr std::size_t kMostReducedIcons = 4096;

// Each of the four channels of a premultiplied pixel times factor / 255.
QRgb multiplyChannels(QRgb pixel, uint factor)
{
    uint redBlue = (pixel & 0xff00ff) * factor;
    // Adding the high byte and 0x80 before shifting divides by 255 with rounding: channel 200 with
    // factor 128 gives 25600, plus 100 plus 128 is 25828, shifted right 8 gives 100.
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((pixel >> 8) & 0xff00ff) * factor;
    // Alpha and green stay in their own byte places by masking instead of shifting back.
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// A premultiplied picture's pixels, taken once for the many icons copied into it.
struct Pixels {
    uchar *bits;
    qsizetype stride;
    QRect rect;
};

// The icon's premultiplied pixels over the target's, its top-left corner at `at`.
void blend(const Pixels &target, const QImage &icon, QPoint at)
{
    // Every covered pixel lies in both the target and the icon rectangles, so each read and write
    // stays inside both images.
    const QRect covered = QRect(at, icon.size()).intersected(target.rect);
    if (covered.isEmpty())
        return;
    const int width = covered.width();
    const uchar *iconBits = icon.constBits();
    const qsizetype iconStride = icon.bytesPerLine();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(iconBits + (y - at.y()) * iconStride) + (covered.left() - at.x());
        auto *to = reinterpret_cast<QRgb *>(target.bits + y * target.stride) + covered.left();
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x];
            const uint alpha = qAlpha(pixel);
            // Premultiplied source-over: an opaque pixel replaces the target, a transparent one
            // leaves it unchanged, and anything else is source plus target times (255 − alpha) /
            // 255.
            if (alpha == 255)
                to[x] = pixel;
            else if (alpha != 0)
                to[x] = pixel + multiplyChannels(to[x], 255 - alpha);
        }
    }
}

} // namespace

void PlacedObjectsPainter::paint(QPainter &painter, const MapDocument &map, const ViewTransform &zoom,
                                 const QRect &screenArea, const QColor &background)
{
    setZoom(zoom);
    if (zoom.reduces()) {
        paintReduced(painter, map, screenArea, background);
        return;
    }
    painter.fillRect(screenArea, background);
    painter.save();
    // Smoothing off keeps enlarged icons' pixels sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(zoom.scale(), zoom.scale());
    // Only entries inside the map rectangle under the area are visited, and they are drawn at map
    // coordinates under the painter's scale.
    VisitEntriesIn(map, zoom.toMap(screenArea), [&](int index) {
        const PlacedObject &entry = map.entry(index);
        if (entry.picture)
            painter.drawImage(entry.position, *entry.picture);
    });
    painter.restore();
}

void PlacedObjectsPainter::paintReduced(QPainter &painter, const MapDocument &map, const QRect &screenArea,
                                        const QColor &background)
{
    // The buffer is reallocated only when the area's size changes; otherwise it is just refilled.
    if (m_area.size() != screenArea.size())
        m_area = QImage(screenArea.size(), QImage::Format_ARGB32_Premultiplied);
    m_area.fill(background);
    const Pixels pixels{m_area.bits(), m_area.bytesPerLine(), m_area.rect()};
    VisitEntriesIn(map, m_zoom.toMap(screenArea), [&](int index) {
        const PlacedObject &entry = map.entry(index);
        if (entry.picture)
            blend(pixels, reduced(entry.picture), m_zoom.toScreen(entry.position) - screenArea.topLeft());
    });
    painter.drawImage(screenArea.topLeft(), m_area);
}

const QImage &PlacedObjectsPainter::reduced(const std::shared_ptr<const QImage> &icon)
{
    // Icons a map no longer shows stay until the zoom changes; a great many of them (icons
    // reloaded over and over) are let go.
    if (m_reduced.size() > kMostReducedIcons)
        m_reduced.clear();
    Reduced &made = m_reduced[icon.get()];
    // A fresh entry has an empty source, so the icon is scaled once; the held source keeps the
    // image alive, so its address cannot be reused while it is a key.
    if (made.source != icon) {
        made.source = icon;
        // Scaled to the icon's on-screen size: at a scale of one half, a 32 by 32 icon becomes 16
        // by 16.
        made.picture = icon->scaled(m_zoom.toScreen(icon->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return made.picture;
}

void PlacedObjectsPainter::setZoom(const ViewTransform &zoom)
{
    // An unchanged zoom keeps the cached icons.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_reduced.clear();
}

} // namespace vornik
