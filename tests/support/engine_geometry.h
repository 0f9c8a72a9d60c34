#pragma once

#include "engine/core/world/geometry.h"

#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QTest>

// The engine's points and boxes in the tests' tables and comparisons: compared as the toolkit
// compares its own (a last-bit difference of a computed position does not count), and shown alike.
Q_DECLARE_METATYPE(vornik::engine::Point)
Q_DECLARE_METATYPE(vornik::engine::Box)

namespace QTest {

inline bool qCompare(const vornik::engine::Point &actual, const vornik::engine::Point &expected,
                     const char *actualText, const char *expectedText, const char *file, int line)
{
    return qCompare(QPointF(actual.x(), actual.y()), QPointF(expected.x(), expected.y()), actualText, expectedText,
                    file, line);
}

} // namespace QTest
