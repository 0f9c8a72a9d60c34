#pragma once

#include <algorithm>

namespace vornik::engine {

// A point of the level in world units, or a direction.
class Point {
public:
    constexpr Point() = default;
    constexpr Point(double x, double y) : m_x(x), m_y(y) {}

    constexpr double x() const { return m_x; }
    constexpr double y() const { return m_y; }

    constexpr Point &operator+=(Point other) { m_x += other.m_x; m_y += other.m_y; return *this; }
    constexpr Point &operator-=(Point other) { m_x -= other.m_x; m_y -= other.m_y; return *this; }
    constexpr Point &operator*=(double factor) { m_x *= factor; m_y *= factor; return *this; }

    friend constexpr Point operator+(Point a, Point b) { return a += b; }
    friend constexpr Point operator-(Point a, Point b) { return a -= b; }
    friend constexpr Point operator-(Point a) { return {-a.m_x, -a.m_y}; }
    friend constexpr Point operator*(Point a, double factor) { return a *= factor; }
    friend constexpr Point operator*(double factor, Point a) { return a *= factor; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.m_x / divisor, a.m_y / divisor}; }
    friend constexpr bool operator==(Point a, Point b) = default;

    static constexpr double dotProduct(Point a, Point b) { return a.m_x * b.m_x + a.m_y * b.m_y; }

private:
    double m_x = 0;
    double m_y = 0;
};

// A width and a height in world units.
class Size {
public:
    constexpr Size() = default;
    constexpr Size(double width, double height) : m_width(width), m_height(height) {}

    constexpr double width() const { return m_width; }
    constexpr double height() const { return m_height; }

    friend constexpr Size operator*(Size size, double factor) { return {size.m_width * factor, size.m_height * factor}; }
    friend constexpr bool operator==(Size a, Size b) = default;

private:
    double m_width = 0;
    double m_height = 0;
};

// A rectangle of the level: from its top-left corner, its right and bottom edges lie at x + width
// and y + height. A negative width or height counts from the other side.
class Box {
public:
    constexpr Box() = default;
    constexpr Box(double x, double y, double width, double height) : m_x(x), m_y(y), m_width(width), m_height(height) {}
    constexpr Box(Point topLeft, Size size) : Box(topLeft.x(), topLeft.y(), size.width(), size.height()) {}

    constexpr double x() const { return m_x; }
    constexpr double y() const { return m_y; }
    constexpr double left() const { return m_x; }
    constexpr double top() const { return m_y; }
    constexpr double right() const { return m_x + m_width; }
    constexpr double bottom() const { return m_y + m_height; }
    constexpr double width() const { return m_width; }
    constexpr double height() const { return m_height; }
    constexpr Point topLeft() const { return {m_x, m_y}; }
    constexpr Point center() const { return {m_x + m_width / 2, m_y + m_height / 2}; }
    constexpr Size size() const { return {m_width, m_height}; }

    // No area: nothing lies inside it.
    constexpr bool isEmpty() const { return !(m_width > 0 && m_height > 0); }
    // No width and no height: a box united with it stays as it is.
    constexpr bool isNull() const { return m_width == 0 && m_height == 0; }

    constexpr Box translated(Point by) const { return {m_x + by.x(), m_y + by.y(), m_width, m_height}; }
    constexpr Box adjusted(double left, double top, double right, double bottom) const
    {
        return {m_x + left, m_y + top, m_width + right - left, m_height + bottom - top};
    }

    // The two overlap over some area: boxes that only touch do not.
    constexpr bool intersects(const Box &other) const
    {
        const Span x = spanX();
        const Span y = spanY();
        const Span otherX = other.spanX();
        const Span otherY = other.spanY();
        if (x.empty() || y.empty() || otherX.empty() || otherY.empty())
            return false;
        return x.first < otherX.last && otherX.first < x.last && y.first < otherY.last && otherY.first < y.last;
    }
    // On the edges counts as inside.
    constexpr bool contains(Point point) const
    {
        const Span x = spanX();
        const Span y = spanY();
        return point.x() >= x.first && point.x() <= x.last && point.y() >= y.first && point.y() <= y.last;
    }
    // The other box lies wholly inside this one, which has an area.
    constexpr bool contains(const Box &other) const
    {
        const Span x = spanX();
        const Span y = spanY();
        const Span otherX = other.spanX();
        const Span otherY = other.spanY();
        if (x.empty() || y.empty() || otherX.empty() || otherY.empty())
            return false;
        return otherX.first >= x.first && otherX.last <= x.last && otherY.first >= y.first && otherY.last <= y.last;
    }
    // The smallest box around both; a null box adds nothing.
    constexpr Box united(const Box &other) const
    {
        if (isNull())
            return other;
        if (other.isNull())
            return *this;
        const double left = std::min(spanX().first, other.spanX().first);
        const double right = std::max(spanX().last, other.spanX().last);
        const double top = std::min(spanY().first, other.spanY().first);
        const double bottom = std::max(spanY().last, other.spanY().last);
        return {left, top, right - left, bottom - top};
    }

    friend constexpr bool operator==(const Box &a, const Box &b) = default;

private:
    struct Span {
        double first;
        double last;
        constexpr bool empty() const { return first == last; }
    };
    constexpr Span spanX() const { return m_width < 0 ? Span{m_x + m_width, m_x} : Span{m_x, m_x + m_width}; }
    constexpr Span spanY() const { return m_height < 0 ? Span{m_y + m_height, m_y} : Span{m_y, m_y + m_height}; }

    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
};

// A point on the map's grid or on the screen, in whole units or pixels.
struct GridPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(GridPoint a, GridPoint b) = default;
};

} // namespace vornik::engine
