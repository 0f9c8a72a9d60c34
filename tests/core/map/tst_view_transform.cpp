// The zoom's conversion between map and screen pixels, its steps, the fitted zoom and the text it
// is remembered as.
#include "core/map/view_transform.h"

#include <QtTest>

using namespace vornik;

// Lets ViewTransform be a column type in the data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(vornik::ViewTransform)

class TestViewTransform : public QObject {
    Q_OBJECT

private slots:
    void stepsUpAndDown_data();
    void stepsUpAndDown();
    void fitting_data();
    void fitting();
    void pointsBothWays_data();
    void pointsBothWays();
    void areasCoverEveryPixel();
    void keepsThePointUnderThePointer_data();
    void keepsThePointUnderThePointer();
    void text_data();
    void text();
};

void TestViewTransform::stepsUpAndDown_data()
{
    QTest::addColumn<ViewTransform>("zoom");
    QTest::addColumn<ViewTransform>("in");
    QTest::addColumn<ViewTransform>("out");

    // ViewTransform() is 1:1, whose text is "1"; one step in goes to 3/2 and one step out goes to
    // 2/3.
    QTest::newRow("1:1") << ViewTransform() << ViewTransform(3, 2) << ViewTransform(2, 3);
    // At the ends of the steps, a step further returns the same zoom: 1/16 cannot go out and 8
    // cannot go in.
    QTest::newRow("smallest stays") << ViewTransform(1, 16) << ViewTransform(1, 12) << ViewTransform(1, 16);
    QTest::newRow("largest stays") << ViewTransform(8, 1) << ViewTransform(8, 1) << ViewTransform(6, 1);
    // A fitted zoom between steps moves to the nearest step on each side: 9/64 is about 0.14, so
    // in gives 1/6 (about 0.17) and out gives 1/8 (0.125).
    QTest::newRow("fitted between 1/8 and 1/6") << ViewTransform(9, 64) << ViewTransform(1, 6) << ViewTransform(1, 8);
    // 4/8 is treated as 1/2, so its neighbours 2/3 and 1/3 are returned.
    QTest::newRow("a fraction not in lowest terms") << ViewTransform(4, 8) << ViewTransform(2, 3)
                                                    << ViewTransform(1, 3);
}

void TestViewTransform::stepsUpAndDown()
{
    QFETCH(ViewTransform, zoom);
    QFETCH(ViewTransform, in);
    QFETCH(ViewTransform, out);
    // Compared by text, which is in lowest terms, so equal fractions written differently still
    // match.
    QCOMPARE(zoom.zoomedIn().text(), in.text());
    QCOMPARE(zoom.zoomedOut().text(), out.text());
}

void TestViewTransform::fitting_data()
{
    QTest::addColumn<QSize>("map");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QString>("zoom");

    // The fitted zoom is the smaller of view over map on each side: here 500/2000 = 1/4 against
    // 900/2000, and in the next row 900/6400 = 9/64 against 1400/6400 = 7/32. It is kept as that
    // exact fraction, not rounded to a step.
    QTest::newRow("tall view, square map: the width decides") << QSize(2000, 2000) << QSize(500, 900) << "1/4";
    QTest::newRow("wide view: the height decides") << QSize(6400, 6400) << QSize(1400, 900) << "9/64";
    // 300/100 = 3 against 300/50 = 6, so the fitted zoom exceeds 1 when the map is smaller than
    // the view.
    QTest::newRow("small map grows") << QSize(100, 50) << QSize(300, 300) << "3";
    // An empty view gives 1:1 rather than a zero zoom.
    QTest::newRow("no view: 1:1") << QSize(2000, 2000) << QSize(0, 0) << "1";
}

void TestViewTransform::fitting()
{
    QFETCH(QSize, map);
    QFETCH(QSize, view);
    QFETCH(QString, zoom);
    const ViewTransform fit = ViewTransform::fitting(map, view);
    QCOMPARE(fit.text(), zoom);
    // At the fitted zoom the map fits inside the view and fills it on at least one side, e.g. 6400
    // × 9/64 = 900, the view's height.
    if (!view.isEmpty()) {
        const QSize shown = fit.toScreen(map);
        QVERIFY(shown.width() <= view.width() && shown.height() <= view.height());
        QVERIFY(shown.width() == view.width() || shown.height() == view.height());
    }
}

void TestViewTransform::pointsBothWays_data()
{
    QTest::addColumn<ViewTransform>("zoom");
    QTest::addColumn<QPoint>("screen");
    QTest::addColumn<QPoint>("map");        // the map pixel under the screen pixel
    QTest::addColumn<QPoint>("backOnScreen");   // where that map pixel's corner lands

    // toMap rounds screen × denominator / numerator down, and toScreen rounds map × numerator /
    // denominator down. At 3/2, 95 × 2/3 = 63.3 gives 63, and 63 × 3/2 = 94.5 gives 94. At 2/3, 95
    // × 3/2 = 142.5 gives 142, and 142 × 2/3 = 94.7 gives 94. When zoomed in, the way back lands
    // on the map pixel's first screen pixel, not on the pixel clicked.
    QTest::newRow("1:1") << ViewTransform() << QPoint(95, 40) << QPoint(95, 40) << QPoint(95, 40);
    QTest::newRow("2x") << ViewTransform(2, 1) << QPoint(95, 40) << QPoint(47, 20) << QPoint(94, 40);
    QTest::newRow("8x") << ViewTransform(8, 1) << QPoint(95, 40) << QPoint(11, 5) << QPoint(88, 40);
    QTest::newRow("3/2") << ViewTransform(3, 2) << QPoint(95, 40) << QPoint(63, 26) << QPoint(94, 39);
    QTest::newRow("1/2") << ViewTransform(1, 2) << QPoint(95, 40) << QPoint(190, 80) << QPoint(95, 40);
    QTest::newRow("1/16") << ViewTransform(1, 16) << QPoint(95, 40) << QPoint(1520, 640) << QPoint(95, 40);
    QTest::newRow("2/3") << ViewTransform(2, 3) << QPoint(95, 40) << QPoint(142, 60) << QPoint(94, 40);
    // Left of and above the map: rounded down, not toward zero.
    QTest::newRow("2x, negative") << ViewTransform(2, 1) << QPoint(-1, -3) << QPoint(-1, -2) << QPoint(-2, -4);
    // Zoomed out, each screen pixel lands on a map pixel exactly: -1 × 4 = -4, and back -4 / 4 =
    // -1.
    QTest::newRow("1/4, negative") << ViewTransform(1, 4) << QPoint(-1, -3) << QPoint(-4, -12) << QPoint(-1, -3);
}

void TestViewTransform::pointsBothWays()
{
    QFETCH(ViewTransform, zoom);
    QFETCH(QPoint, screen);
    QFETCH(QPoint, map);
    QFETCH(QPoint, backOnScreen);
    QCOMPARE(zoom.toMap(screen), map);
    QCOMPARE(zoom.toScreen(map), backOnScreen);
}

void TestViewTransform::areasCoverEveryPixel()
{
    // The screen area of a map area holds the screen pixel of each of its map pixels, and no
    // screen pixel that shows none of them; the map area of that screen area holds the map area.
    const QRect mapArea(-7, 13, 37, 21);
    for (const ViewTransform &zoom : ViewTransform::steps()) {
        const QRect screen = zoom.toScreen(mapArea);
        for (int y = mapArea.top(); y <= mapArea.bottom(); ++y)
            for (int x = mapArea.left(); x <= mapArea.right(); ++x)
                QVERIFY2(screen.contains(zoom.toScreen(QPoint(x, y))), qPrintable(zoom.text()));
        QVERIFY2(mapArea.intersects(zoom.toMap(QRect(screen.topLeft(), QSize(1, 1)))), qPrintable(zoom.text()));
        QVERIFY2(mapArea.intersects(zoom.toMap(QRect(screen.bottomRight(), QSize(1, 1)))), qPrintable(zoom.text()));
        QVERIFY2(zoom.toMap(screen).contains(mapArea), qPrintable(zoom.text()));
    }
}

void TestViewTransform::keepsThePointUnderThePointer_data()
{
    QTest::addColumn<ViewTransform>("before");
    QTest::addColumn<ViewTransform>("after");

    QTest::newRow("1:1 to 2x") << ViewTransform() << ViewTransform(2, 1);
    QTest::newRow("2x to 8x") << ViewTransform(2, 1) << ViewTransform(8, 1);
    QTest::newRow("1:1 to 1/16") << ViewTransform() << ViewTransform(1, 16);
    QTest::newRow("1/4 to 3/2") << ViewTransform(1, 4) << ViewTransform(3, 2);
    QTest::newRow("fitted to 1/6") << ViewTransform(9, 64) << ViewTransform(1, 6);
}

void TestViewTransform::keepsThePointUnderThePointer()
{
    QFETCH(ViewTransform, before);
    QFETCH(ViewTransform, after);
    // A fixed pointer position in the view, tried with no scroll, a middle scroll and a scroll far
    // into a large map.
    const QPoint inView(123, 77);
    for (const QPoint scroll : {QPoint(0, 0), QPoint(310, 95), QPoint(4000, 2500)}) {
        // Scroll plus pointer position is the pointer in screen pixels of the whole map, which
        // toMap turns into the map point under it.
        const QPoint mapPoint = before.toMap(scroll + inView);
        // anchoredScroll gets the earlier zoom and that point, and returns the scroll at the new
        // zoom that puts the same map point back under the pointer.
        const QPoint newScroll = after.anchoredScroll(before, scroll + inView, inView);
        const QPoint under = after.toMap(newScroll + inView);
        // Within what one screen pixel shows at either zoom.
        const int tolerance = std::max(after.denominator() / after.numerator(), before.denominator() / before.numerator()) + 1;
        QVERIFY2(std::abs(under.x() - mapPoint.x()) <= tolerance && std::abs(under.y() - mapPoint.y()) <= tolerance,
                 qPrintable(QString("%1,%2 became %3,%4").arg(mapPoint.x()).arg(mapPoint.y()).arg(under.x()).arg(under.y())));
    }
}

void TestViewTransform::text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");   // empty: no zoom

    // fromText reduces fractions and accepts spaces around the numbers and the slash. It clamps a
    // positive zoom outside the steps to the nearest end (1/100 to 1/16, 20 to 8), and rejects
    // zero, a zero denominator, negatives, decimals and empty text.
    QTest::newRow("step") << "1/4" << "1/4";
    QTest::newRow("whole") << "3" << "3";
    QTest::newRow("fitted") << "9/64" << "9/64";
    QTest::newRow("lowest terms") << "6/8" << "3/4";
    QTest::newRow("spaces") << " 2 / 3 " << "2/3";
    QTest::newRow("too small: the smallest step") << "1/100" << "1/16";
    QTest::newRow("too large: the largest step") << "20" << "8";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("no denominator") << "1/0" << "";
    QTest::newRow("negative") << "-2" << "";
    QTest::newRow("real number") << "0.5" << "";
    QTest::newRow("empty") << "" << "";
}

void TestViewTransform::text()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const std::optional<ViewTransform> zoom = ViewTransform::fromText(text);
    // No zoom is compared as an empty text, matching the empty read column.
    QCOMPARE(zoom ? zoom->text() : QString(), read);
}

// Only arithmetic is tested, so no application object is made.
QTEST_APPLESS_MAIN(TestViewTransform)
#include "tst_view_transform.moc"
