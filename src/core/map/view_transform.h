#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace vornik {

// The one conversion between map pixels and the canvas's screen pixels at a zoom. The zoom is an
// exact fraction (numerator / denominator), so a map point converted to the screen and back is the
// same point at every step, and the steps 1/16 ... 8 lie on whole pixels where they can.
class ViewTransform {
public:
    ViewTransform() = default;
    // The fraction in its lowest terms; a fraction of nothing gives 1:1.
    ViewTransform(int numerator, int denominator);

    // The steps of Ctrl+plus and Ctrl+minus, smallest first.
    static const std::vector<ViewTransform> &steps();
    static ViewTransform smallest();
    static ViewTransform largest();
    // The largest zoom at which the whole map fits the view.
    static ViewTransform fitting(QSize map, QSize view);
    // The zoom kept between the smallest and the largest step.
    ViewTransform clamped() const;

    // The next step above or below the zoom (a fitted zoom lies between steps); the zoom itself
    // at either end.
    ViewTransform zoomedIn() const;
    ViewTransform zoomedOut() const;

    int numerator() const { return m_numerator; }
    int denominator() const { return m_denominator; }
    double scale() const { return double(m_numerator) / m_denominator; }
    bool reduces() const { return m_numerator < m_denominator; }

    // The map pixel under a screen pixel (the top-left one of those it covers when reduced).
    QPoint toMap(QPoint screen) const;
    // The map pixels a screen area shows, every one it touches.
    QRect toMap(const QRect &screen) const;
    // Where a map pixel's top-left corner lands on the screen.
    QPoint toScreen(QPoint map) const;
    // The screen pixels a map area covers, every one it touches.
    QRect toScreen(const QRect &map) const;
    // The screen size of the whole map.
    QSize toScreen(QSize map) const;
    // A map length in screen pixels, as a real number (for spacing, not for positions).
    double screenLength(int mapLength) const { return mapLength * scale(); }

    // The scroll position that puts the map point shown at screenPoint under `before` under the
    // point inView of the visible area at this zoom.
    QPoint anchoredScroll(const ViewTransform &before, QPoint screenPoint, QPoint inView) const;

    // The text the zoom is remembered as, "1/4" or "3" or "9/64", and back (kept within the
    // steps' range): nothing for text that is no such fraction.
    QString text() const;
    static std::optional<ViewTransform> fromText(const QString &text);

    friend bool operator==(const ViewTransform &a, const ViewTransform &b)
    {
        return qint64(a.m_numerator) * b.m_denominator == qint64(b.m_numerator) * a.m_denominator;
    }
    friend bool operator<(const ViewTransform &a, const ViewTransform &b)
    {
        return qint64(a.m_numerator) * b.m_denominator < qint64(b.m_numerator) * a.m_denominator;
    }

private:
    int m_numerator = 1;
    int m_denominator = 1;
};

} // namespace vornik
