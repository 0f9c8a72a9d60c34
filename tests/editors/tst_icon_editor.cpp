// "Редактор иконок (32*32 макс)" driven with the mouse: what each press and drag paints, what goes
// back to the picture control on "Сохранить", and what never leaves the window.
#include "editors/colour_swatch.h"
#include "editors/icon_zoom_grid.h"
#include "editors/ticon_editor.h"
#include "support/fakes.h"
#include "support/window_checks.h"
#include "widgets/picture_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

// Lets QImage::Format serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QImage::Format)

namespace {

// These four differ from each other and from the swatches' black and white defaults, so each
// painted pixel shows which colour reached it.
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kGreen(0x00, 0xc0, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);

// A picture whose neighbouring pixels all differ, so that a pixel written to the wrong place or
// a picture cut or shifted shows up.
QImage patterned(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB) {
        // Indexed8 gets a four-entry colour table and the one-bit formats two; for example, entry
        // 1 is qRgb(80, 175, 40).
        const int colours = format == QImage::Format_Indexed8 ? 4 : 2;
        picture.setColorCount(colours);
        for (int i = 0; i < colours; ++i)
            picture.setColor(i, qRgb(i * 80, 255 - i * 80, (i * 40) % 256));
        // Each pixel takes table index (x + 2y) mod colours, so Indexed8 pixel (1,1) gets index 3.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, (x + 2 * y) % colours);
        return picture;
    }
    // Other formats get channels from x*7, y*11 and x*y, each mod 256, so pixel (3,2) becomes
    // (21,22,6).
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 11) % 256, (x * y) % 256));
    return picture;
}

QImage filled(QSize size, QColor colour)
{
    // Always RGB32, whatever the picture it stands beside.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QPoint centreOf(QPoint cell)
{
    // Assuming the 8-pixel cells that the grid checks below rely on, cell (3,4) maps to grid point
    // (28,36).
    return cell * IconZoomGrid::kCellSize + QPoint(IconZoomGrid::kCellSize / 2, IconZoomGrid::kCellSize / 2);
}

// The colours that differ between two pictures of one size, as "(x,y)" texts, for readable failures.
QStringList differences(const QImage &actual, const QImage &expected)
{
    QStringList found;
    // On a size mismatch, a single entry carrying only the actual size is returned, and no pixels
    // are compared.
    if (actual.size() != expected.size())
        return {QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height())};
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                found << QStringLiteral("(%1,%2)").arg(x).arg(y);
    return found;
}

} // namespace

// The members are declared in this order so that dialogs is built before the editor that is given
// it; target is a 32x32 stretched view that plays the picture control.
struct IconFixture {
    IconZoomGrid *grid() const { return editor.zoomGrid(); }
    // Events go straight to the grid widget, in grid coordinates and with no modifiers.
    void press(Qt::MouseButton button, QPoint position) const { QTest::mousePress(grid(), button, {}, position); }
    void release(Qt::MouseButton button, QPoint position) const { QTest::mouseRelease(grid(), button, {}, position); }
    void drag(QPoint position) const { QTest::mouseMove(grid(), position); }
    void click(Qt::MouseButton button, QPoint cell) const
    {
        press(button, centreOf(cell));
        release(button, centreOf(cell));
    }
    // A click on the swatch, answered in the colour dialog with the colour (nullopt: cancelled).
    void pickColour(ColourSwatch *swatch, std::optional<QColor> answer)
    {
        // The answer is queued before the click, because the colour dialog is asked for while the
        // click is being handled.
        dialogs.colourAnswers.push_back(answer);
        QTest::mouseClick(swatch, Qt::LeftButton);
    }
    void openOn(const QImage &picture)
    {
        // The picture is placed on the view before opening, because open() takes its working
        // picture from the view.
        target.setPicture(picture);
        editor.open(target);
    }
    QImage gridShot() const { return grid()->grab().toImage(); }

    FakeDialogs dialogs;
    TIcon_Editor editor{dialogs, nullptr};
    PictureView target{PictureView::Fit::Stretch, QSize(32, 32)};
};

class TestIconEditor : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls();
    void centredToolWindowOfTheMainWindow();
    void gridBeforeFirstOpening();
    void gridShowsTopLeftPixels();
    void unpaintedPictureComesBackIdentical_data();
    void unpaintedPictureComesBackIdentical();
    void buttonsPaintTheirColours_data();
    void buttonsPaintTheirColours();
    void dragPaintsOnlyReportedCells();
    void dragPositions_data();
    void dragPositions();
    void pictureSizes_data();
    void pictureSizes();
    void anyColourOnPaletteAndGreyPictures_data();
    void anyColourOnPaletteAndGreyPictures();
    void emptyTargetGivesBlankIcon();
    void colourChosenDuringDragWaitsForNextPress_data();
    void colourChosenDuringDragWaitsForNextPress();
    void cancelledColourChoiceKeepsSwatch();
    void openingAnotherTargetDropsUnsavedPainting();
    void titleBarCloseHandsNothingBack();
    void showingAgainEndsDrawing();
    void copyKeepsSnapshot();
    void pasteBeforeAnyCopyKeepsPicture();
};

void TestIconEditor::windowAndControls()
{
    IconFixture fixture;
    TIcon_Editor &editor = fixture.editor;
    QCOMPARE(editor.windowTitle(), QString("Редактор иконок (32*32 макс)"));
    // 256 pixels hold 32 cells of 8 pixels each.
    QCOMPARE(fixture.grid()->size(), QSize(256, 256));
    QCOMPARE(editor.preview()->size(), QSize(32, 32));
    QCOMPARE(editor.leftSwatch()->size(), QSize(32, 32));
    QCOMPARE(editor.rightSwatch()->size(), QSize(32, 32));
    QCOMPARE(editor.leftSwatch()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(editor.rightSwatch()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(editor.leftSwatch()->colour(), QColor(Qt::black));
    QCOMPARE(editor.rightSwatch()->colour(), QColor(Qt::white));

    QStringList groups;
    // findChildren returns the boxes and labels in creation order, so these lists also pin their
    // order.
    for (const QGroupBox *group : editor.findChildren<QGroupBox *>())
        groups << group->title();
    QCOMPARE(groups, QStringList({"Картинка", "Цвета", "Инструкменты"}));
    QStringList labels;
    for (const QLabel *label : editor.findChildren<QLabel *>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"А где они =)", "Пока только\n  карандаш"}));
    QCOMPARE(editor.copyButton()->text(), QString("Копировать"));
    QCOMPARE(editor.pasteButton()->text(), QString("Вставить"));
    QCOMPARE(editor.saveButton()->text(), QString("Сохранить"));
    QVERIFY(editor.saveButton()->height() > editor.copyButton()->height());

    // A swatch shows its colour inside a black outline.
    fixture.pickColour(editor.leftSwatch(), kRed);
    const QImage swatch = editor.leftSwatch()->grab().toImage();
    QCOMPARE(QColor(swatch.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(swatch.pixel(31, 31)), QColor(Qt::black));
    QCOMPARE(QColor(swatch.pixel(16, 16)), kRed);
    // The dialog is asked with the swatch's colour at the time of the click, which is still black
    // here.
    QCOMPARE(fixture.dialogs.asked, QStringList({"colour:#000000"}));
}

void TestIconEditor::centredToolWindowOfTheMainWindow()
{
    FakeDialogs dialogs;
    QWidget mainWindow;
    mainWindow.setGeometry(150, 120, 900, 700);
    mainWindow.show();
    // The main window must be shown and exposed first, so its geometry is real when the editor
    // places itself.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TIcon_Editor editor(dialogs, &mainWindow);
    PictureView target(PictureView::Fit::Stretch, QSize(32, 32));

    editor.open(target);
    // An empty text means the editor sits where expected; otherwise the text becomes the failure
    // message.
    const QString fault = ToolWindowFault(editor, mainWindow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestIconEditor::gridBeforeFirstOpening()
{
    IconFixture fixture;
    // Before any open, the working picture is a white 32x32 picture.
    QCOMPARE(fixture.editor.workingPicture(), filled(QSize(32, 32), Qt::white));
    const QImage shot = fixture.gridShot();
    // Grid lines lie on multiples of 8 and each cell fills offsets 1 to 7, so cell i is checked on
    // its left and top lines and at two inner corners.
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(QColor(shot.pixel(8 * i, 8 * i + 3)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(8 * i + 3, 8 * i)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(8 * i + 1, 8 * i + 1)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(8 * i + 7, 8 * i + 7)), QColor(Qt::white));
    }
}

void TestIconEditor::gridShowsTopLeftPixels()
{
    IconFixture fixture;
    // The picture is larger than 32x32: the grid shows only its top-left 32x32 pixels, while the
    // preview gets the whole picture.
    const QImage picture = patterned(QSize(40, 36));
    fixture.openOn(picture);
    QCOMPARE(fixture.editor.preview()->picture(), picture);
    const QImage shot = fixture.gridShot();
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 32; ++column) {
            const QColor expected(picture.pixel(column, row));
            // Corners 1 and 7 of each cell lie inside it, and the point at (8c, 8r+4) sits on the
            // grid line beside it.
            for (QPoint corner : {QPoint(1, 1), QPoint(7, 1), QPoint(1, 7), QPoint(7, 7)}) {
                const QPoint at = QPoint(column, row) * 8 + corner;
                QVERIFY2(QColor(shot.pixel(at)) == expected, qPrintable(QString("cell %1,%2").arg(column).arg(row)));
            }
            QCOMPARE(QColor(shot.pixel(8 * column, 8 * row + 4)), QColor(Qt::black));
        }
    }
}

void TestIconEditor::unpaintedPictureComesBackIdentical_data()
{
    QTest::addColumn<QImage>("picture");
    // The rows cover depths, palettes, alpha and sizes other than 32x32, since the picture handed
    // back must match in format as well as in pixels.
    QTest::newRow("32-bit 32x32") << patterned(QSize(32, 32));
    QTest::newRow("24-bit 32x32") << patterned(QSize(32, 32), QImage::Format_RGB888);
    QTest::newRow("palette 32x32") << patterned(QSize(32, 32), QImage::Format_Indexed8);
    QTest::newRow("two-colour 32x32") << patterned(QSize(32, 32), QImage::Format_Mono);
    QTest::newRow("alpha 48x40") << patterned(QSize(48, 40), QImage::Format_ARGB32);
    QTest::newRow("16x16") << patterned(QSize(16, 16));
}

void TestIconEditor::unpaintedPictureComesBackIdentical()
{
    QFETCH(QImage, picture);
    IconFixture fixture;
    fixture.openOn(picture);
    QVERIFY(fixture.editor.isVisible());
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);
    QVERIFY(!fixture.editor.isVisible());
    QCOMPARE(fixture.target.picture(), picture);
    QCOMPARE(fixture.target.picture().format(), picture.format());
    // Saving without painting asks no dialog at all.
    QCOMPARE(fixture.dialogs.asked, QStringList());
}

void TestIconEditor::buttonsPaintTheirColours_data()
{
    QTest::addColumn<Qt::MouseButton>("earlierPress");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QColor>("painted");
    // NoButton means there is no earlier click. The middle button paints with the colour of the
    // last left or right press, and before any press it paints black, even though the left swatch
    // is already red.
    QTest::newRow("left") << Qt::NoButton << Qt::LeftButton << kRed;
    QTest::newRow("right") << Qt::NoButton << Qt::RightButton << kBlue;
    QTest::newRow("right after left") << Qt::LeftButton << Qt::RightButton << kBlue;
    QTest::newRow("middle keeps the right colour") << Qt::RightButton << Qt::MiddleButton << kBlue;
    QTest::newRow("middle keeps the left colour") << Qt::LeftButton << Qt::MiddleButton << kRed;
    QTest::newRow("middle before any press: black") << Qt::NoButton << Qt::MiddleButton << QColor(Qt::black);
}

void TestIconEditor::buttonsPaintTheirColours()
{
    QFETCH(Qt::MouseButton, earlierPress);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QColor, painted);
    IconFixture fixture;
    fixture.pickColour(fixture.editor.leftSwatch(), kRed);
    fixture.pickColour(fixture.editor.rightSwatch(), kBlue);
    fixture.openOn(filled(QSize(32, 32), kGrey));
    QImage expected = fixture.target.picture();
    if (earlierPress != Qt::NoButton) {
        fixture.click(earlierPress, QPoint(20, 20));
        // The earlier click paints too, so the expected picture carries it.
        expected.setPixelColor(20, 20, earlierPress == Qt::LeftButton ? kRed : kBlue);
    }

    fixture.click(button, QPoint(3, 4));
    expected.setPixelColor(3, 4, painted);
    // The working picture, the preview and the grid must all agree after a click.
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());
    QCOMPARE(fixture.editor.preview()->picture(), fixture.editor.workingPicture());
    QCOMPARE(QColor(fixture.gridShot().pixel(centreOf(QPoint(3, 4)))), painted);
    // Nothing reaches the picture control before "Сохранить".
    QCOMPARE(fixture.target.picture(), filled(QSize(32, 32), kGrey));
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);
    QCOMPARE(differences(fixture.target.picture(), expected), QStringList());
}

void TestIconEditor::dragPaintsOnlyReportedCells()
{
    IconFixture fixture;
    fixture.openOn(filled(QSize(32, 32), kGrey));
    QImage expected = fixture.target.picture();

    fixture.press(Qt::LeftButton, centreOf(QPoint(1, 1)));
    // A press makes the grid the mouse grabber, which is why moves outside it still arrive.
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget *>(fixture.grid()));
    fixture.drag(centreOf(QPoint(4, 1)));
    // An offset of +3 from the centre stays inside cell (9,6).
    fixture.drag(centreOf(QPoint(9, 6)) + QPoint(3, 3));
    fixture.drag(QPoint(300, 40)); // outside the grid, still received while the button is held
    fixture.drag(centreOf(QPoint(30, 5)));
    fixture.release(Qt::LeftButton, centreOf(QPoint(30, 5)));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // Only the cells under reported positions are painted: cells (2,1) and (3,1), which the drag
    // passes over, stay grey, and the point at (300,40) outside the grid paints nothing.
    for (QPoint cell : {QPoint(1, 1), QPoint(4, 1), QPoint(9, 6), QPoint(30, 5)})
        expected.setPixelColor(cell, Qt::black);
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());

    // A release ends drawing even while another button is still held.
    fixture.press(Qt::LeftButton, centreOf(QPoint(12, 12)));
    fixture.press(Qt::RightButton, centreOf(QPoint(13, 12)));
    fixture.release(Qt::RightButton, centreOf(QPoint(13, 12)));
    fixture.drag(centreOf(QPoint(14, 12)));
    fixture.release(Qt::LeftButton, centreOf(QPoint(14, 12)));
    expected.setPixelColor(12, 12, Qt::black);
    // The right press paints with the default white right colour; once the right button is
    // released, the move to (14,12) paints nothing, though the left button is still held.
    expected.setPixelColor(13, 12, Qt::white);
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());
}

void TestIconEditor::dragPositions_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("paintedCell"); // (-1, -1): nothing
    const QPoint none(-1, -1);
    // Points up to 7 pixels before the left or top edge still count as column or row 0, and 8
    // pixels out counts as no cell.
    QTest::newRow("3 px past the left edge") << QPoint(-3, 20) << QPoint(0, 2);
    QTest::newRow("7 px past the left edge") << QPoint(-7, 20) << QPoint(0, 2);
    QTest::newRow("8 px past the left edge") << QPoint(-8, 20) << none;
    QTest::newRow("3 px above the top edge") << QPoint(20, -3) << QPoint(2, 0);
    // x = 255 is in column 31 (255/8) and y = 100 is in row 12; 256 falls beyond the grid.
    QTest::newRow("last pixel column") << QPoint(255, 100) << QPoint(31, 12);
    QTest::newRow("x = 256") << QPoint(256, 100) << none;
    QTest::newRow("y = 256") << QPoint(100, 256) << none;
    QTest::newRow("far right") << QPoint(600, 100) << none;
    // A point on a grid line belongs to the cell to its right and below, so (16,24) is cell (2,3).
    QTest::newRow("on a grid line") << QPoint(16, 24) << QPoint(2, 3);
}

void TestIconEditor::dragPositions()
{
    QFETCH(QPoint, position);
    QFETCH(QPoint, paintedCell);
    IconFixture fixture;
    fixture.openOn(filled(QSize(32, 32), kGrey));
    QImage expected = fixture.target.picture();
    const QPoint start(10, 10);

    fixture.press(Qt::LeftButton, centreOf(start));
    fixture.drag(position);
    fixture.release(Qt::LeftButton, position);

    // The press at the start cell always paints, whatever the move then does.
    expected.setPixelColor(start, Qt::black);
    if (paintedCell != QPoint(-1, -1))
        expected.setPixelColor(paintedCell, Qt::black);
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());
}

void TestIconEditor::pictureSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("painted");
    // Larger pictures are edited only in their top-left 32x32. On smaller ones, cells beyond the
    // picture's width or height change nothing; for example, cell (3,8) on a picture 8 pixels
    // high.
    QTest::newRow("larger: last grid cell") << QSize(40, 36) << QPoint(31, 31) << true;
    QTest::newRow("larger: first cell") << QSize(64, 64) << QPoint(0, 0) << true;
    QTest::newRow("smaller: last pixel") << QSize(16, 16) << QPoint(15, 15) << true;
    QTest::newRow("smaller: beyond its width") << QSize(16, 16) << QPoint(20, 5) << false;
    QTest::newRow("smaller: beyond its height") << QSize(64, 8) << QPoint(3, 8) << false;
}

void TestIconEditor::pictureSizes()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, cell);
    QFETCH(bool, painted);
    IconFixture fixture;
    const QImage picture = patterned(size);
    fixture.openOn(picture);

    fixture.click(Qt::LeftButton, cell);
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);

    QImage expected = picture;
    if (painted)
        expected.setPixelColor(cell, Qt::black);
    // Saving keeps the picture's own size.
    QCOMPARE(fixture.target.picture().size(), size);
    QCOMPARE(differences(fixture.target.picture(), expected), QStringList());
}

void TestIconEditor::anyColourOnPaletteAndGreyPictures_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("palette") << QImage::Format_Indexed8;
    QTest::newRow("two-colour") << QImage::Format_Mono;
    QTest::newRow("two-colour, low bit first") << QImage::Format_MonoLSB;
    QTest::newRow("grey") << QImage::Format_Grayscale8;
    QTest::newRow("16-bit") << QImage::Format_RGB16;
}

void TestIconEditor::anyColourOnPaletteAndGreyPictures()
{
    QFETCH(QImage::Format, format);
    IconFixture fixture;
    const QImage picture = patterned(QSize(32, 32), format);
    // 0x123456 cannot be held exactly by these formats; 16-bit keeps red 0x12 only as 0x10. So the
    // saved picture must carry the exact colour in some format that can hold it.
    fixture.pickColour(fixture.editor.leftSwatch(), QColor(0x12, 0x34, 0x56));
    fixture.openOn(picture);

    fixture.click(Qt::LeftButton, QPoint(5, 6));
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);

    // The other pixels are compared as their RGB32 conversion, since differences() looks only at
    // colours.
    QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    expected.setPixel(5, 6, qRgb(0x12, 0x34, 0x56));
    QCOMPARE(differences(fixture.target.picture(), expected), QStringList());
}

void TestIconEditor::emptyTargetGivesBlankIcon()
{
    IconFixture fixture;
    fixture.openOn(patterned(QSize(32, 32)));
    fixture.click(Qt::LeftButton, QPoint(2, 2));

    PictureView empty(PictureView::Fit::Stretch, QSize(32, 32));
    // Opening an empty view drops the earlier painting and starts from a white 32x32 picture, and
    // saving then writes to that view.
    fixture.editor.open(empty);
    QCOMPARE(fixture.editor.workingPicture(), filled(QSize(32, 32), Qt::white));
    fixture.click(Qt::LeftButton, QPoint(31, 0));
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);

    QImage expected = filled(QSize(32, 32), Qt::white);
    expected.setPixelColor(31, 0, Qt::black);
    QCOMPARE(differences(empty.picture(), expected), QStringList());
}

void TestIconEditor::colourChosenDuringDragWaitsForNextPress_data()
{
    QTest::addColumn<bool>("rightSwatch");
    QTest::newRow("new right colour") << true;
    QTest::newRow("new left colour") << false;
}

void TestIconEditor::colourChosenDuringDragWaitsForNextPress()
{
    QFETCH(bool, rightSwatch);
    IconFixture fixture;
    fixture.openOn(filled(QSize(32, 32), kGrey));
    QImage expected = fixture.target.picture();

    // The right press starts the stroke in the default white. A colour picked on either swatch
    // mid-drag leaves that stroke white, and only the next press of that swatch's button paints
    // green.
    fixture.press(Qt::RightButton, centreOf(QPoint(0, 5)));
    fixture.pickColour(rightSwatch ? fixture.editor.rightSwatch() : fixture.editor.leftSwatch(), kGreen);
    fixture.drag(centreOf(QPoint(1, 5)));
    fixture.release(Qt::RightButton, centreOf(QPoint(1, 5)));
    expected.setPixelColor(0, 5, Qt::white);
    expected.setPixelColor(1, 5, Qt::white);
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());

    fixture.click(rightSwatch ? Qt::RightButton : Qt::LeftButton, QPoint(2, 5));
    expected.setPixelColor(2, 5, kGreen);
    QCOMPARE(differences(fixture.editor.workingPicture(), expected), QStringList());
}

void TestIconEditor::cancelledColourChoiceKeepsSwatch()
{
    IconFixture fixture;
    fixture.pickColour(fixture.editor.rightSwatch(), kRed);
    fixture.pickColour(fixture.editor.rightSwatch(), std::nullopt);
    QCOMPARE(fixture.editor.rightSwatch()->colour(), kRed);
    // The first dialog shows the right swatch's default white, and the second shows red;
    // cancelling the second keeps red.
    QCOMPARE(fixture.dialogs.asked, QStringList({"colour:#ffffff", "colour:#ff0000"}));

    fixture.openOn(filled(QSize(32, 32), kGrey));
    fixture.click(Qt::RightButton, QPoint(7, 7));
    QCOMPARE(fixture.editor.workingPicture().pixelColor(7, 7), kRed);
}

void TestIconEditor::openingAnotherTargetDropsUnsavedPainting()
{
    IconFixture fixture;
    const QImage health = patterned(QSize(32, 32));
    const QImage armour = filled(QSize(32, 32), kGrey);
    PictureView armourView(PictureView::Fit::Stretch, QSize(32, 32));
    armourView.setPicture(armour);

    fixture.openOn(health);
    fixture.click(Qt::LeftButton, QPoint(4, 4));
    // Opening the grey view drops the painting done on the patterned picture, so the save goes
    // only to armourView, unchanged, while target keeps its picture.
    fixture.editor.open(armourView);
    QCOMPARE(fixture.editor.workingPicture(), armour);
    QCOMPARE(QColor(fixture.gridShot().pixel(centreOf(QPoint(4, 4)))), kGrey);
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);

    QCOMPARE(fixture.target.picture(), health);
    QCOMPARE(armourView.picture(), armour);
}

void TestIconEditor::titleBarCloseHandsNothingBack()
{
    IconFixture fixture;
    const QImage picture = patterned(QSize(32, 32));
    fixture.openOn(picture);
    fixture.click(Qt::LeftButton, QPoint(4, 4));
    // Closing from the title bar hides the editor without saving, and reopening reloads the
    // untouched target picture.
    QVERIFY(fixture.editor.close());
    QVERIFY(!fixture.editor.isVisible());
    QCOMPARE(fixture.target.picture(), picture);

    fixture.editor.open(fixture.target);
    QCOMPARE(fixture.editor.workingPicture(), picture);
}

void TestIconEditor::showingAgainEndsDrawing()
{
    IconFixture fixture;
    fixture.openOn(filled(QSize(32, 32), kGrey));
    fixture.press(Qt::LeftButton, centreOf(QPoint(1, 1)));
    // Closing mid-press releases the mouse grab. After reopening, the move and release without a
    // new press paint nothing, and the working picture is the target's grey again.
    fixture.editor.close();
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    fixture.editor.open(fixture.target);
    fixture.drag(centreOf(QPoint(2, 2)));
    fixture.release(Qt::LeftButton, centreOf(QPoint(2, 2)));
    QCOMPARE(fixture.editor.workingPicture(), filled(QSize(32, 32), kGrey));
}

void TestIconEditor::copyKeepsSnapshot()
{
    IconFixture fixture;
    fixture.openOn(filled(QSize(32, 32), kGrey));
    fixture.click(Qt::LeftButton, QPoint(1, 1));
    // Copy stores the working picture, including cell (1,1). Paste then replaces the working
    // picture, the grid and the preview, undoing the click at (2,2).
    QTest::mouseClick(fixture.editor.copyButton(), Qt::LeftButton);
    const QImage snapshot = fixture.editor.workingPicture().copy();

    fixture.click(Qt::LeftButton, QPoint(2, 2));
    QTest::mouseClick(fixture.editor.pasteButton(), Qt::LeftButton);
    QCOMPARE(fixture.editor.workingPicture(), snapshot);
    QCOMPARE(QColor(fixture.gridShot().pixel(centreOf(QPoint(2, 2)))), kGrey);
    QCOMPARE(fixture.editor.preview()->picture(), snapshot);

    // Painting after the paste leaves the copy as it was, and the copy survives another opening.
    fixture.click(Qt::LeftButton, QPoint(3, 3));
    PictureView other(PictureView::Fit::Stretch, QSize(32, 32));
    other.setPicture(patterned(QSize(32, 32)));
    // The stored copy outlives the opening of another view: pasting and saving hands the copy to
    // that view, and the first target stays grey.
    fixture.editor.open(other);
    QTest::mouseClick(fixture.editor.pasteButton(), Qt::LeftButton);
    QTest::mouseClick(fixture.editor.saveButton(), Qt::LeftButton);
    QCOMPARE(other.picture(), snapshot);
    QCOMPARE(fixture.target.picture(), filled(QSize(32, 32), kGrey));
}

void TestIconEditor::pasteBeforeAnyCopyKeepsPicture()
{
    IconFixture fixture;
    const QImage picture = patterned(QSize(32, 32));
    fixture.openOn(picture);
    // With nothing copied yet, paste leaves the working picture as it was.
    QTest::mouseClick(fixture.editor.pasteButton(), Qt::LeftButton);
    QCOMPARE(fixture.editor.workingPicture(), picture);
}

QTEST_MAIN(TestIconEditor)
#include "tst_icon_editor.moc"
