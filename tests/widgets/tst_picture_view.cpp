// Where a picture control draws its picture, for each way of fitting it, and what shows around it.
#include "widgets/picture_view.h"

#include <QtTest>

using namespace vornik;

// Registered so the "fit" column and QFETCH can carry PictureView::Fit values.
Q_DECLARE_METATYPE(PictureView::Fit)

namespace {

// Differs from both chessboard shades, so finding it outside the drawn rectangle can only mean the
// picture spilled there.
const QColor kPicture(200, 30, 40);
const QColor kChessLight(0xff, 0xff, 0xff);
const QColor kChessDark(0xcc, 0xcc, 0xcc);

} // namespace

class TestPictureView : public QObject {
    Q_OBJECT

private slots:
    void drawnWhereItsFitSays_data();
    void drawnWhereItsFitSays();
};

void TestPictureView::drawnWhereItsFitSays_data()
{
    QTest::addColumn<PictureView::Fit>("fit");
    QTest::addColumn<QSize>("area");
    // An empty size means no picture, so setPicture is never called and the view's empty state is
    // tested.
    QTest::addColumn<QSize>("picture");   // empty: no picture
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<bool>("chessboard");

    using Fit = PictureView::Fit;
    QTest::newRow("stretched") << Fit::Stretch << QSize(32, 32) << QSize(16, 8) << QSize(32, 32) << QRect(0, 0, 32, 32)
                               << false;
    // A 40x20 picture centred in 96x96 starts at ((96-40)/2, (96-20)/2) = (28, 38).
    QTest::newRow("centred") << Fit::Centre << QSize(96, 96) << QSize(40, 20) << QSize(96, 96) << QRect(28, 38, 40, 20)
                             << false;
    // Halving 200x100 to fit 100 wide gives 100x50, centred at y = (100-50)/2 = 25.
    QTest::newRow("shrunk when larger") << Fit::ShrinkOnChessboard << QSize(100, 100) << QSize(200, 100)
                                        << QSize(100, 100) << QRect(0, 25, 100, 50) << true;
    // A 40x20 picture keeps its size here and is only centred, at (30, 40).
    QTest::newRow("smaller not enlarged") << Fit::ShrinkOnChessboard << QSize(100, 100) << QSize(40, 20)
                                          << QSize(100, 100) << QRect(30, 40, 40, 20) << true;
    QTest::newRow("fitted, enlarged") << Fit::FitOnChessboard << QSize(100, 100) << QSize(40, 20) << QSize(100, 100)
                                      << QRect(0, 25, 100, 50) << true;
    // A 100x400 picture fitted to 100 high becomes 25x100, and x = (100-25)/2 = 37.5 is drawn from
    // 37.
    QTest::newRow("fitted, shrunk") << Fit::FitOnChessboard << QSize(100, 100) << QSize(100, 400) << QSize(100, 100)
                                    << QRect(37, 0, 25, 100) << true;
    QTest::newRow("fitted, no picture") << Fit::FitOnChessboard << QSize(100, 100) << QSize() << QSize(100, 100)
                                        << QRect() << true;
    // OwnSize sizes the view to the picture, 40x20, rather than to the 10x10 area; with no picture
    // the view keeps the area.
    QTest::newRow("own size") << Fit::OwnSize << QSize(10, 10) << QSize(40, 20) << QSize(40, 20) << QRect(0, 0, 40, 20)
                              << false;
    QTest::newRow("own size, no picture") << Fit::OwnSize << QSize(10, 10) << QSize() << QSize(10, 10) << QRect()
                                          << false;
}

void TestPictureView::drawnWhereItsFitSays()
{
    QFETCH(PictureView::Fit, fit);
    QFETCH(QSize, area);
    QFETCH(QSize, picture);
    QFETCH(QSize, viewSize);
    QFETCH(QRect, drawn);
    QFETCH(bool, chessboard);

    PictureView view(fit, area);
    if (!picture.isEmpty()) {
        QImage solid(picture, QImage::Format_RGB32);
        solid.fill(kPicture);
        view.setPicture(solid);
    }
    QCOMPARE(view.size(), viewSize);

    // grab paints the widget into a pixmap, so the test checks pixels that were actually drawn.
    const QImage shot = view.grab().toImage();
    // Collects each colour found outside the drawn rectangle grown by one pixel; the band one
    // pixel either side of its edge is never checked.
    QSet<QRgb> around;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            const QString where = QString("%1,%2 is %3").arg(x).arg(y).arg(colour.name());
            // The picture's edge may blend with what is around it when it is scaled smoothly.
            if (!drawn.isEmpty() && drawn.adjusted(1, 1, -1, -1).contains(x, y))
                QVERIFY2(colour == kPicture, qPrintable(where));
            else if (drawn.isEmpty() || !drawn.adjusted(-1, -1, 1, 1).contains(x, y))
                around << colour.rgb();
        }
    QVERIFY(!around.contains(kPicture.rgb()));
    // Only chessboard fits must show exactly the two shades around the picture; other fits are
    // checked just for keeping the picture colour out.
    if (chessboard)
        QCOMPARE(around, QSet<QRgb>({kChessLight.rgb(), kChessDark.rgb()}));
}

QTEST_MAIN(TestPictureView)
#include "tst_picture_view.moc"
