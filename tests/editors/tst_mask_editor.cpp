// "Редактор маски": the size fields, the framed rectangle "Применить" makes, what goes back to the
// mask picture control on "Сохранить", and the sizes it refuses.
#include "core/error/messages.h"
#include "editors/tmask_editor.h"
#include "support/fakes.h"
#include "support/window_checks.h"
#include "widgets/picture_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// A mask of another shape, as loaded from a file: a palette picture with a black disc.
QImage irregularMask(QSize size)
{
    // An indexed picture whose palette has white at 0 and black at 1, so it differs in format from
    // the RGB32 picture that Apply makes.
    QImage mask(size, QImage::Format_Indexed8);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    const QPoint centre(size.width() / 2, size.height() / 2);
    // The test uses Manhattan distance, so the black shape is a diamond. For 64x48 the centre is
    // (32,24) and the radius 16. For 1x1 the radius is 0, so the single pixel is black.
    const int radius = qMin(size.width(), size.height()) / 3;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.setPixel(x, y, (QPoint(x, y) - centre).manhattanLength() <= radius ? 1 : 0);
    return mask;
}

// Which pixels of the picture are black, as text rows of '#' (black) and '.' (white); anything
// else is '?'.
QStringList blackPixels(const QImage &picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            // qRgb sets full alpha, as does pixel() on these opaque formats, so the same checks
            // work on both the indexed original and the RGB32 result.
            row += colour == qRgb(0, 0, 0) ? u'#' : colour == qRgb(255, 255, 255) ? u'.' : u'?';
        }
        rows << row;
    }
    return rows;
}

// The frame the editor should draw, worked out row by row.
QStringList framedRows(int width, int height)
{
    QStringList rows;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x)
            row += x == 0 || y == 0 || x == width - 1 || y == height - 1 ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

} // namespace

struct MaskFixture {
    // The constructor body runs after every member is built, so original already exists when it is
    // set on the target.
    MaskFixture() { target.setPicture(original); }

    // The refresh callback records the target's picture size at each call, so tests can see
    // whether the editor handed a picture back and how large it was.
    void open() { editor.open(target, [this] { refreshedWith << target.picture().size(); }); }
    // Sets both fields before clicking, so each row's texts are what Apply works on.
    void apply(const QString &width, const QString &height) const
    {
        editor.widthField()->setText(width);
        editor.heightField()->setText(height);
        QTest::mouseClick(editor.applyButton(), Qt::LeftButton);
    }
    void save() const { QTest::mouseClick(editor.saveButton(), Qt::LeftButton); }

    const QImage original = irregularMask(QSize(64, 48));
    FakeDialogs dialogs;
    // A null parent: no main window to be placed against.
    TMask_Editor editor{dialogs, nullptr};
    PictureView target{PictureView::Fit::Centre, QSize(96, 96)};
    QList<QSize> refreshedWith; // the target's size at each refresh
};

class TestMaskEditor : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls();
    void centredToolWindowOfTheMainWindow();
    void openingFillsTheFields_data();
    void openingFillsTheFields();
    void applyMakesFramedRectangle_data();
    void applyMakesFramedRectangle();
    void saveWithoutApplyReturnsTheOriginal();
    void saveWithoutRefresh();
    void titleBarCloseAfterApplyHandsNothingBack();
    void openingAnotherTargetReplacesEverything();
    void refusedSizes_data();
    void refusedSizes();
};

void TestMaskEditor::windowAndControls()
{
    MaskFixture fixture;
    TMask_Editor &editor = fixture.editor;
    QCOMPARE(editor.windowTitle(), QString("Редактор маски"));
    // Before any open() the fields read 32 and there is no working picture.
    QCOMPARE(editor.widthField()->text(), QString("32"));
    QCOMPARE(editor.heightField()->text(), QString("32"));
    QCOMPARE(editor.applyButton()->text(), QString("Применить"));
    QCOMPARE(editor.saveButton()->text(), QString("Сохранить"));
    QCOMPARE(editor.maskView()->size(), QSize(96, 96));
    QVERIFY(editor.workingPicture().isNull());

    QStringList groups;
    for (const QGroupBox *group : editor.findChildren<QGroupBox *>())
        groups << group->title();
    // The comparison follows findChildren order, so the groups must be found in this order.
    QCOMPARE(groups, QStringList({"Маска", "Параметры"}));
    const auto *form = editor.findChild<QFormLayout *>();
    QVERIFY(form);
    // labelForField returns a plain widget, so the caption is read through its "text" property.
    QCOMPARE(form->labelForField(editor.widthField())->property("text").toString(), QString("Х:"));
    QCOMPARE(form->labelForField(editor.heightField())->property("text").toString(), QString("У:"));
}

void TestMaskEditor::centredToolWindowOfTheMainWindow()
{
    FakeDialogs dialogs;
    QWidget mainWindow;
    mainWindow.setGeometry(150, 120, 900, 700);
    mainWindow.show();
    // Waits until the main window is exposed, so its geometry is settled before the editor is
    // placed against it.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TMask_Editor editor(dialogs, &mainWindow);
    PictureView target(PictureView::Fit::Centre, QSize(96, 96));

    // An empty callback is accepted. ToolWindowFault returns an empty string when placement
    // passes; otherwise its text is printed.
    editor.open(target, {});
    const QString fault = ToolWindowFault(editor, mainWindow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestMaskEditor::openingFillsTheFields_data()
{
    QTest::addColumn<QImage>("mask");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("64 x 48") << irregularMask(QSize(64, 48)) << "64" << "48";
    QTest::newRow("1 x 1") << irregularMask(QSize(1, 1)) << "1" << "1";
    // The fields take the mask's own size even when it is larger than the 96x96 view.
    QTest::newRow("larger than the view") << irregularMask(QSize(300, 120)) << "300" << "120";
    // With no picture both fields read 0, and the working picture stays null like the mask.
    QTest::newRow("no picture") << QImage() << "0" << "0";
}

void TestMaskEditor::openingFillsTheFields()
{
    QFETCH(QImage, mask);
    QFETCH(QString, width);
    QFETCH(QString, height);
    MaskFixture fixture;
    fixture.target.setPicture(mask);
    fixture.open();
    QVERIFY(fixture.editor.isVisible());
    QCOMPARE(fixture.editor.widthField()->text(), width);
    QCOMPARE(fixture.editor.heightField()->text(), height);
    QCOMPARE(fixture.editor.workingPicture(), mask);
    QCOMPARE(fixture.editor.maskView()->picture(), mask);
}

void TestMaskEditor::applyMakesFramedRectangle_data()
{
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QSize>("size");
    QTest::newRow("32 x 16") << "32" << "16" << QSize(32, 16);
    QTest::newRow("width 1: all black") << "1" << "5" << QSize(1, 5);
    QTest::newRow("height 1: all black") << "7" << "1" << QSize(7, 1);
    QTest::newRow("2 x 2: all black") << "2" << "2" << QSize(2, 2);
    QTest::newRow("3 x 3: one white pixel") << "3" << "3" << QSize(3, 3);
    // "$10" and "0x0C" are read as hexadecimal, giving 16x12.
    QTest::newRow("hexadecimal") << "$10" << "0x0C" << QSize(16, 12);
    // 1024 is the largest size accepted; refusedSizes shows 1025 refused.
    QTest::newRow("largest") << "1024" << "1024" << QSize(1024, 1024);
}

void TestMaskEditor::applyMakesFramedRectangle()
{
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    QFETCH(QSize, size);
    MaskFixture fixture;
    fixture.open();

    fixture.apply(widthText, heightText);
    const QImage made = fixture.editor.workingPicture();
    QCOMPARE(made.size(), size);
    // The result is RGB32 whatever the original's format was.
    QCOMPARE(made.format(), QImage::Format_RGB32);
    QCOMPARE(blackPixels(made), framedRows(size.width(), size.height()));
    QCOMPARE(fixture.editor.maskView()->picture(), made);
    // The caller's mask changes only on "Сохранить".
    QCOMPARE(fixture.target.picture(), fixture.original);
    // Apply neither changes the target nor calls refresh.
    QCOMPARE(fixture.refreshedWith, QList<QSize>());

    fixture.save();
    QVERIFY(!fixture.editor.isVisible());
    QCOMPARE(fixture.target.picture(), made);
    // Save sets the picture on the target before calling refresh once, so the callback sees the
    // new 32x16-style size.
    QCOMPARE(fixture.refreshedWith, QList<QSize>({size}));
    QCOMPARE(fixture.dialogs.asked, QStringList());
}

void TestMaskEditor::saveWithoutApplyReturnsTheOriginal()
{
    MaskFixture fixture;
    fixture.open();
    // A typed width without Apply is ignored. Save hands back the original unchanged, indexed
    // format included, and still refreshes once with 64x48.
    fixture.editor.widthField()->setText("10");
    fixture.save();
    QCOMPARE(fixture.target.picture(), fixture.original);
    QCOMPARE(fixture.target.picture().format(), QImage::Format_Indexed8);
    QCOMPARE(fixture.refreshedWith, QList<QSize>({QSize(64, 48)}));
}

void TestMaskEditor::saveWithoutRefresh()
{
    MaskFixture fixture;
    // Opened with an empty callback; save must still hand back the applied picture and close.
    fixture.editor.open(fixture.target, {});
    fixture.apply("5", "4");
    fixture.save();
    QCOMPARE(blackPixels(fixture.target.picture()), framedRows(5, 4));
    QVERIFY(!fixture.editor.isVisible());
}

void TestMaskEditor::titleBarCloseAfterApplyHandsNothingBack()
{
    MaskFixture fixture;
    fixture.open();
    fixture.apply("32", "16");
    // The title-bar close is accepted, hands nothing back and does not call refresh.
    QVERIFY(fixture.editor.close());
    QVERIFY(!fixture.editor.isVisible());
    QCOMPARE(fixture.target.picture(), fixture.original);
    QCOMPARE(fixture.refreshedWith, QList<QSize>());

    fixture.open();
    // Reopening discards the applied rectangle and takes the target's picture and size afresh.
    QCOMPARE(fixture.editor.workingPicture(), fixture.original);
    QCOMPARE(fixture.editor.widthField()->text(), QString("64"));
    QCOMPARE(fixture.editor.heightField()->text(), QString("48"));
}

void TestMaskEditor::openingAnotherTargetReplacesEverything()
{
    MaskFixture fixture;
    fixture.open();
    fixture.apply("20", "20");

    const QImage otherMask = irregularMask(QSize(40, 30));
    PictureView other(PictureView::Fit::Centre, QSize(96, 96));
    other.setPicture(otherMask);
    QList<QSize> otherRefreshes;
    // A second open() rebinds the editor to the other view and its callback. The applied 20x20
    // picture and the first target's callback play no further part.
    fixture.editor.open(other, [&] { otherRefreshes << other.picture().size(); });
    QCOMPARE(fixture.editor.widthField()->text(), QString("40"));
    QCOMPARE(fixture.editor.heightField()->text(), QString("30"));
    QCOMPARE(fixture.editor.workingPicture(), otherMask);
    fixture.apply("8", "6");
    fixture.save();

    QCOMPARE(blackPixels(other.picture()), framedRows(8, 6));
    QCOMPARE(otherRefreshes, QList<QSize>({QSize(8, 6)}));
    QCOMPARE(fixture.target.picture(), fixture.original);
    QCOMPARE(fixture.refreshedWith, QList<QSize>());
}

void TestMaskEditor::refusedSizes_data()
{
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QString>("message");
    // Each row gives the one expected message; when both fields fail, the width is named.
    QTest::newRow("width not a number") << "abc" << "16" << messages::notValidInteger("abc");
    QTest::newRow("height not a number") << "16" << "1,5" << messages::notValidInteger("1,5");
    QTest::newRow("empty width") << "" << "16" << messages::notValidInteger("");
    // A leading blank is not trimmed, so " 16" is refused.
    QTest::newRow("blank before the digits") << " 16" << "16" << messages::notValidInteger(" 16");
    QTest::newRow("Cyrillic digits look-alike") << "З2" << "16" << messages::notValidInteger("З2");
    QTest::newRow("both wrong: the width is named") << "x" << "y" << messages::notValidInteger("x");
    // Range refusals use the message text written out and name only the value out of range.
    QTest::newRow("width 0") << "0" << "16" << "Размер маски должен быть от 1 до 1024 точек: 0";
    QTest::newRow("negative height") << "16" << "-5" << "Размер маски должен быть от 1 до 1024 точек: -5";
    QTest::newRow("width past the largest") << "1025" << "16" << "Размер маски должен быть от 1 до 1024 точек: 1025";
    // 2147483647 parses as an int but is above 1024, so it is refused by range, not by parsing.
    QTest::newRow("huge height") << "16" << "2147483647"
                                 << "Размер маски должен быть от 1 до 1024 точек: 2147483647";
}

void TestMaskEditor::refusedSizes()
{
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    QFETCH(QString, message);
    MaskFixture fixture;
    fixture.open();

    fixture.apply(widthText, heightText);
    // One message per refused Apply, even when both fields are wrong, and the working picture and
    // view keep the original.
    QCOMPARE(fixture.dialogs.asked, QStringList({"message:" + message}));
    QCOMPARE(fixture.editor.workingPicture(), fixture.original);
    QCOMPARE(fixture.editor.maskView()->picture(), fixture.original);
    QVERIFY(fixture.editor.isVisible());

    // Saving after a refused Apply hands back the original.
    fixture.save();
    QCOMPARE(fixture.target.picture(), fixture.original);
}

QTEST_MAIN(TestMaskEditor)
#include "tst_mask_editor.moc"
