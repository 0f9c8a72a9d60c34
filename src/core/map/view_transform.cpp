/*
 * Converts between map and screen pixels at a zoom kept as a reduced fraction, in integer
 * arithmetic, so every position rounds the same way. Points and areas use one scaling helper in
 * both directions, with the fraction swapped for toMap. Sizes round up instead. The zoom steps
 * form a fixed sorted table that clamped, zoomedIn and zoomedOut walk, comparing fractions by
 * cross-multiplication.
 */
#include "core/map/view_transform.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vornik {

namespace {

// Division rounding toward minus infinity, so that negative map positions convert the same way.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    // C++ division truncates toward zero: -7 / 2 gives -3 with a remainder and signs that differ,
    // so the result becomes -4, the floor of -3.5.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int toInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A point times `times` / `per`, each coordinate rounded down: either way between map and screen.
QPoint scaledPoint(QPoint point, qint64 times, qint64 per)
{
    return QPoint(toInt(floorDivide(point.x() * times, per)), toInt(floorDivide(point.y() * times, per)));
}

// Every pixel an area touches on the other side: its last one holds the area's end (exclusive),
// less one unless the next pixel starts exactly there.
QRect scaledArea(const QRect &area, qint64 times, qint64 per)
{
    // At zoom 1/2, map pixels 0..2 end at floor((3·1−1)/2) = 1, so screen 0..1; at zoom 2, map
    // pixel 0 ends at floor((1·2−1)/1) = 1, covering screen 0..1.
    const auto lastOf = [&](int coordinate) { return toInt(floorDivide((qint64(coordinate) + 1) * times - 1, per)); };
    return QRect(scaledPoint(area.topLeft(), times, per), QPoint(lastOf(area.right()), lastOf(area.bottom())));
}

} // namespace

ViewTransform::ViewTransform(int numerator, int denominator)
{
    if (numerator <= 0 || denominator <= 0)
        return;
    const int common = std::gcd(numerator, denominator);
    m_numerator = numerator / common;
    m_denominator = denominator / common;
}

ViewTransform ViewTransform::clamped() const
{
    return std::clamp(*this, smallest(), largest());
}

const std::vector<ViewTransform> &ViewTransform::steps()
{
    static const std::vector<ViewTransform> all = [] {
        // Kept smallest first: zoomedIn, zoomedOut, smallest and largest rely on this order.
        const std::pair<int, int> fractions[] = {{1, 16}, {1, 12}, {1, 8}, {1, 6}, {1, 4}, {1, 3}, {1, 2}, {2, 3},
                                                 {1, 1},  {3, 2},  {2, 1}, {3, 1}, {4, 1}, {6, 1}, {8, 1}};
        std::vector<ViewTransform> made;
        for (const auto &[numerator, denominator] : fractions)
            made.emplace_back(numerator, denominator);
        return made;
    }();
    return all;
}

ViewTransform ViewTransform::smallest()
{
    return steps().front();
}

ViewTransform ViewTransform::largest()
{
    return steps().back();
}

ViewTransform ViewTransform::fitting(QSize map, QSize view)
{
    if (map.isEmpty() || view.isEmpty())
        return {};
    // The narrower of the two ratios, as a fraction of the sizes themselves.
    if (qint64(view.width()) * map.height() <= qint64(view.height()) * map.width())
        return ViewTransform(view.width(), map.width());
    return ViewTransform(view.height(), map.height());
}

ViewTransform ViewTransform::zoomedIn() const
{
    for (const ViewTransform &step : steps())
        if (*this < step)
            return step;
    return *this;
}

ViewTransform ViewTransform::zoomedOut() const
{
    const std::vector<ViewTransform> &all = steps();
    for (auto step = all.rbegin(); step != all.rend(); ++step)
        if (*step < *this)
            return *step;
    return *this;
}

QPoint ViewTransform::toMap(QPoint screen) const
{
    return scaledPoint(screen, m_denominator, m_numerator);
}

QRect ViewTransform::toMap(const QRect &screen) const
{
    return scaledArea(screen, m_denominator, m_numerator);
}

QPoint ViewTransform::toScreen(QPoint map) const
{
    return scaledPoint(map, m_numerator, m_denominator);
}

QRect ViewTransform::toScreen(const QRect &map) const
{
    return scaledArea(map, m_numerator, m_denominator);
}

QSize ViewTransform::toScreen(QSize map) const
{
    const auto length = [this](int mapLength) {
        // Rounds up by flooring the negated value: 5 map pixels at 1/2 give −floor(−2.5) = 3, so a
        // half-covered last pixel still gets room.
        return toInt(-floorDivide(-qint64(mapLength) * m_numerator, m_denominator));
    };
    return QSize(length(map.width()), length(map.height()));
}

QPoint ViewTransform::anchoredScroll(const ViewTransform &before, QPoint screenPoint, QPoint inView) const
{
    // The middle of the screen pixel, in map pixels as a real number, taken to this zoom.
    const auto scrollOf = [&](int screen, int view) {
        // Screen x 10 at zoom 2 is map 5.25; at zoom 4 that is screen 21, less the point's place
        // in the view.
        const double mapped = (screen + 0.5) / before.scale();
        return int(std::floor(mapped * scale())) - view;
    };
    return QPoint(scrollOf(screenPoint.x(), inView.x()), scrollOf(screenPoint.y(), inView.y()));
}

QString ViewTransform::text() const
{
    if (m_denominator == 1)
        return QString::number(m_numerator);
    return QString::number(m_numerator) + QLatin1Char('/') + QString::number(m_denominator);
}

std::optional<ViewTransform> ViewTransform::fromText(const QString &text)
{
    // At most nine digits each keeps the numbers within int range; spaces around the numbers and
    // the slash are allowed.
    static const QRegularExpression fraction(QStringLiteral("^\\s*(\\d{1,9})\\s*(?:/\\s*(\\d{1,9})\\s*)?$"));
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int numerator = match.captured(1).toInt();
    const int denominator = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    if (numerator <= 0 || denominator <= 0)
        return std::nullopt;
    return ViewTransform(numerator, denominator).clamped();
}

} // namespace vornik
