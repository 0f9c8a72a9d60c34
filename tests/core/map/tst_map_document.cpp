/*
 * Tests MapDocument's list of placed entries, its spatial index, its change signals and bulk
 * changes, along with TransparentIcon and IconCache. Helpers scan the whole list to get reference
 * answers for topmostAt, entriesIn and firstAt, and the index must match them. QSignalSpy counts
 * what each edit announces: entryChanged, reset, listChanged and canvasSizeChanged. Each test
 * builds its own document or cache, so no state carries over between tests.
 */
#include "core/error/vornik_error.h"
#include "core/map/icon_cache.h"
#include "core/map/map_document.h"
#include "core/map/transparent_icon.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace vornik;

namespace {

// A solid picture of the given size, held as a shared const image so several entries can hold one
// picture; the picture's size becomes the entry's area, so a 24 × 16 picture at {10, 20} covers
// QRect(10, 20, 24, 16).
std::shared_ptr<const QImage> pictureOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return std::make_shared<const QImage>(image);
}

// The answers the spatial index must give, worked out over the whole list.
int bruteTopmost(const MapDocument &map, QPoint point)
{
    // Scans from the highest index down, so the entry with the largest index that contains the
    // point wins; gives -1 when none does.
    for (int index = map.count() - 1; index >= 0; --index) {
        if (map.entry(index).area().contains(point))
            return index;
    }
    return -1;
}

// Indices come out in ascending order, and entriesIn's vector is compared with this one whole, so
// the index must return the same order.
std::vector<int> bruteEntriesIn(const MapDocument &map, const QRect &area)
{
    std::vector<int> result;
    for (int index = 0; index < map.count(); ++index) {
        if (map.entry(index).area().intersects(area))
            result.push_back(index);
    }
    return result;
}

// Matches the exact position, not the area, so entries without a picture are found too; gives the
// lowest index other than except.
int bruteFirstAt(const MapDocument &map, QPoint position, int except)
{
    for (int index = 0; index < map.count(); ++index) {
        if (index != except && map.entry(index).position == position)
            return index;
    }
    return -1;
}

// The tags in list order, used to see how entries are renumbered after a removal.
QStringList tagsOf(const MapDocument &map)
{
    QStringList tags;
    for (const PlacedObject &entry : map.entries())
        tags << entry.tag;
    return tags;
}

} // namespace

class TestMapDocument : public QObject {
    Q_OBJECT

private slots:
    void deletingRenumbersLaterEntries();
    void announcesWhatToRepaint();
    void bulkChangeAnnouncesOneReset();
    void announcesChangesOfTheList();
    void hitTestsLikeAScanOfTheList();
    void entriesWithoutPictureAreFoundOnlyByPosition();
    void entriesAtTheEndsOfInt_data();
    void entriesAtTheEndsOfInt();
    void bottomLeftColourBecomesTransparent();
    void iconsAreSharedUntilTheirFileChanges();
    void iconErrors();
};

void TestMapDocument::deletingRenumbersLaterEntries()
{
    MapDocument map;
    const auto picture = pictureOfSize(32, 32);
    map.add({0, 0}, "[Стена]A", picture);
    map.add({32, 0}, "[Стена]B", picture);
    map.add({64, 0}, "[Стена]C", picture);
    // Removing index 0 moves B to 0 and C to 1; {40, 10} lies in B's area, x 32 to 63.
    map.remove(0);
    QCOMPARE(tagsOf(map), QStringList({"[Стена]B", "[Стена]C"}));
    // The index follows the renumbering: the entry now at 0 is B.
    QCOMPARE(map.topmostAt({40, 10}), 0);
    QCOMPARE(map.topmostAt({70, 10}), 1);
    QCOMPARE(map.topmostAt({10, 10}), -1);
    // Without an except argument, firstAt finds C by its exact position, now under index 1.
    QCOMPARE(map.firstAt({64, 0}), 1);
}

void TestMapDocument::announcesWhatToRepaint()
{
    MapDocument map;
    QSignalSpy changed(&map, &MapDocument::entryChanged);
    QSignalSpy reset(&map, &MapDocument::reset);
    const int index = map.add({10, 20}, "[Стена]A", pictureOfSize(24, 16));
    // Each entryChanged carries the old and the new area; the add came first with an empty old
    // area, and this move reports both rectangles.
    map.move(index, {50, 60});
    map.move(index, {50, 60});   // no change, nothing to repaint
    // A null picture leaves the entry an empty area, which is checked as the second argument of
    // the third signal.
    map.setPicture(index, nullptr);
    map.remove(index);
    // Four signals, from the add, the first move, setPicture and remove; the repeated move added
    // none.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(0).at(0).toRect(), QRect());
    QCOMPARE(changed.at(0).at(1).toRect(), QRect(10, 20, 24, 16));
    QCOMPARE(changed.at(1).at(0).toRect(), QRect(10, 20, 24, 16));
    QCOMPARE(changed.at(1).at(1).toRect(), QRect(50, 60, 24, 16));
    QCOMPARE(changed.at(2).at(0).toRect(), QRect(50, 60, 24, 16));
    QVERIFY(changed.at(2).at(1).toRect().isEmpty());
    map.add({0, 0}, "[Стена]A", nullptr);
    // clear announces one reset instead of an entryChanged per entry.
    map.clear();
    QCOMPARE(reset.count(), 1);
    QVERIFY(map.isEmpty());

    QSignalSpy resized(&map, &MapDocument::canvasSizeChanged);
    // The document already has the default size, so only the change to 4000 × 3000 is announced.
    map.setCanvasSize(MapDocument::kDefaultCanvasSize);
    map.setCanvasSize({4000, 3000});
    QCOMPARE(resized.count(), 1);
}

void TestMapDocument::bulkChangeAnnouncesOneReset()
{
    MapDocument map;
    QSignalSpy changed(&map, &MapDocument::entryChanged);
    QSignalSpy reset(&map, &MapDocument::reset);
    {
        // With nested BulkChange guards, only the end of the outer one announces; the inner one's
        // end gives no reset. No entryChanged comes while either guard is alive, even for the add
        // and the clear.
        MapDocument::BulkChange outer(map);
        {
            MapDocument::BulkChange inner(map);
            map.add({0, 0}, "[Стена]A", pictureOfSize(32, 32));
            map.clear();
            map.add({0, 0}, "[Стена]A", pictureOfSize(32, 32));
        }
        QCOMPARE(reset.count(), 0);
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 1);
}

void TestMapDocument::announcesChangesOfTheList()
{
    MapDocument map;
    QSignalSpy listChanged(&map, &MapDocument::listChanged);
    map.clear();                                   // nothing to clear
    const int index = map.add({10, 20}, "[Стена]A", pictureOfSize(24, 16));
    map.move(index, {10, 20});                     // no move
    // A picture change moves no entry, so it does not count as a list change; only the add has
    // been announced by now.
    map.setPicture(index, pictureOfSize(8, 8));    // not part of the map's content
    QCOMPARE(listChanged.count(), 1);
    map.move(index, {50, 60});
    map.remove(index);
    QCOMPARE(listChanged.count(), 3);

    // Unread lines of a map file are content too.
    map.setUnreadLines({"[Стена]A x 0"});
    map.clear();
    QCOMPARE(listChanged.count(), 4);
    QVERIFY(map.unreadLines().isEmpty());

    // A bulk change announces once at its end, and only when the list changed in it.
    {
        MapDocument::BulkChange bulk(map);
        map.add({0, 0}, "[Стена]A", nullptr);
        map.add({0, 0}, "[Стена]A", nullptr);
        QCOMPARE(listChanged.count(), 4);
    }
    QCOMPARE(listChanged.count(), 5);
    {
        MapDocument::BulkChange bulk(map);
        map.setPicture(0, pictureOfSize(8, 8));
    }
    QCOMPARE(listChanged.count(), 5);
}

void TestMapDocument::hitTestsLikeAScanOfTheList()
{
    // Random adds, deletes, moves and picture changes, with negative positions, entries without
    // picture, icons spanning many buckets and stacks on one point; after each step the index
    // must agree with a scan of the whole list.
    QRandomGenerator random(20240601);
    MapDocument map;
    const std::vector<std::shared_ptr<const QImage>> pictures = {
        nullptr, pictureOfSize(32, 32), pictureOfSize(24, 16), pictureOfSize(200, 130), pictureOfSize(1, 1)};
    const auto randomPoint = [&] { return QPoint(random.bounded(-100, 600), random.bounded(-100, 600)); };
    // Multiples of 32 from -64 to 352 make positions collide, which builds stacks on one point for
    // firstAt; randomPoint gives positions off the grid.
    const auto randomGridPoint = [&] { return QPoint(random.bounded(-2, 12) * 32, random.bounded(-2, 12) * 32); };
    // Out of every ten draws, about five add, two remove, two move and one changes a picture; an
    // empty map always adds, so remove, move and setPicture get a valid index.
    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(10);
        if (action < 5 || map.isEmpty()) {
            map.add(random.bounded(2) ? randomGridPoint() : randomPoint(), "[Стена]A",
                    pictures[random.bounded(int(pictures.size()))]);
        } else if (action < 7) {
            map.remove(random.bounded(map.count()));
        } else if (action < 9) {
            map.move(random.bounded(map.count()), random.bounded(2) ? randomGridPoint() : randomPoint());
        } else {
            map.setPicture(random.bounded(map.count()), pictures[random.bounded(int(pictures.size()))]);
        }
        // The clear at step 2000 checks that the index still works when entries are added again
        // after a clear.
        if (step == 2000)
            map.clear();
        const QPoint probe = randomPoint();
        QCOMPARE(map.topmostAt(probe), bruteTopmost(map, probe));
        const QPoint gridProbe = randomGridPoint();
        // except is -1 on an empty map, since bounded(0) cannot be drawn.
        const int except = map.isEmpty() ? -1 : random.bounded(map.count());
        QCOMPARE(map.firstAt(gridProbe, except), bruteFirstAt(map, gridProbe, except));
        const QRect area(randomPoint(), QSize(random.bounded(1, 300), random.bounded(1, 300)));
        QCOMPARE(map.entriesIn(area), bruteEntriesIn(map, area));
    }
    // Positions stay within -100 to 599 and pictures are at most 200 × 130, so this area holds
    // every entry.
    const QRect everything(-1000, -1000, 4000, 4000);
    QCOMPARE(map.entriesIn(everything), bruteEntriesIn(map, everything));
}

void TestMapDocument::entriesWithoutPictureAreFoundOnlyByPosition()
{
    MapDocument map;
    map.add({64, 32}, "[Стена]Невидимка", nullptr);
    // An entry without a picture has an empty area, so area queries miss it while firstAt finds it
    // by position; except 0 then leaves nothing to find.
    QCOMPARE(map.topmostAt({64, 32}), -1);
    QVERIFY(map.entriesIn(QRect(0, 0, 200, 200)).empty());
    QCOMPARE(map.firstAt({64, 32}), 0);
    QCOMPARE(map.firstAt({64, 32}, 0), -1);
}

void TestMapDocument::entriesAtTheEndsOfInt_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("area");   // of the 32 × 32 icon

    // Areas are built from inclusive corners and stop at the int limits. For "largest x" the area
    // runs from most to most, one pixel wide instead of 32; for "ten short" it is 11 × 11.
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    QTest::newRow("largest x") << QPoint(most, 64) << QRect(QPoint(most, 64), QPoint(most, 95));
    QTest::newRow("largest y") << QPoint(64, most) << QRect(QPoint(64, most), QPoint(95, most));
    QTest::newRow("ten short of the largest") << QPoint(most - 10, most - 10)
                                              << QRect(QPoint(most - 10, most - 10), QPoint(most, most));
    QTest::newRow("icon ends on the largest") << QPoint(most - 31, most - 31)
                                              << QRect(QPoint(most - 31, most - 31), QPoint(most, most));
    // A rectangle cannot start at the smallest int: its width would not be formed.
    QTest::newRow("smallest") << QPoint(least, least) << QRect(QPoint(least + 1, least + 1), QPoint(least + 31, least + 31));
    // One above the smallest, the full 32 × 32 area can be formed.
    QTest::newRow("one above the smallest") << QPoint(least + 1, 0) << QRect(least + 1, 0, 32, 32);
}

// An entry of a crafted map file far past any canvas is still found where it stands, so it can be
// picked up, moved and erased like any other.
void TestMapDocument::entriesAtTheEndsOfInt()
{
    QFETCH(QPoint, position);
    QFETCH(QRect, area);

    MapDocument map;
    // The near entry at the origin checks that the far one leaves the index intact for others,
    // which the last line confirms.
    map.add({0, 0}, "[Стена]Рядом", pictureOfSize(32, 32));
    map.add(position, "[Стена]Далеко", pictureOfSize(32, 32));
    QCOMPARE(map.entry(1).position, position);
    QCOMPARE(map.entry(1).area(), area);
    QCOMPARE(map.topmostAt(area.topLeft()), 1);
    QCOMPARE(map.topmostAt(area.bottomRight()), 1);
    QCOMPARE(map.entriesIn(area), std::vector<int>{1});

    // After the move the far entry covers 32 to 63 by 0 to 31, so {40, 8} hits it as index 1.
    map.move(1, {32, 0});
    QCOMPARE(map.topmostAt(area.topLeft()), -1);
    QCOMPARE(map.topmostAt({40, 8}), 1);
    map.move(1, position);
    QCOMPARE(map.topmostAt(area.topLeft()), 1);
    map.remove(1);
    QCOMPARE(map.topmostAt(area.topLeft()), -1);
    QCOMPARE(map.entriesIn(area), std::vector<int>{});
    QCOMPARE(map.topmostAt({0, 0}), 0);
}

void TestMapDocument::bottomLeftColourBecomesTransparent()
{
    // The bottom-left pixel (0, 2) is magenta, so magenta is the colour made transparent. The
    // pixel at (1, 1) keeps its colour, and 255, 0, 254 shows that only an exact match turns
    // transparent.
    QImage icon(4, 3, QImage::Format_RGB888);
    icon.fill(QColor(255, 0, 255));
    icon.setPixelColor(1, 1, QColor(10, 20, 30));
    icon.setPixelColor(2, 0, QColor(255, 0, 254));
    const QImage painted = TransparentIcon(icon);
    QCOMPARE(painted.size(), icon.size());
    QCOMPARE(painted.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(qAlpha(painted.pixel(0, 2)), 0);
    // The top-right pixel shares the bottom-left colour, so it also turns transparent, not only
    // the corner it was read from.
    QCOMPARE(qAlpha(painted.pixel(3, 0)), 0);
    QCOMPARE(painted.pixelColor(1, 1), QColor(10, 20, 30));
    QCOMPARE(painted.pixelColor(2, 0), QColor(255, 0, 254));
}

void TestMapDocument::iconsAreSharedUntilTheirFileChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Иконка.bmp");
    QImage first(32, 32, QImage::Format_RGB888);
    first.fill(Qt::blue);
    QVERIFY(first.save(path, "BMP"));
    IconCache cache;
    // While the file stays the same, each call returns the same shared image.
    const auto icon = cache.icon(path);
    QVERIFY(icon);
    QCOMPARE(cache.icon(path).get(), icon.get());

    QImage second(24, 16, QImage::Format_RGB888);
    second.fill(Qt::green);
    // Writing a different picture to the same path makes the next icon call return the new size,
    // while the pointer taken earlier still holds the old picture.
    QVERIFY(second.save(path, "BMP"));
    const auto changed = cache.icon(path);
    QCOMPARE(changed->size(), QSize(24, 16));
    QCOMPARE(icon->size(), QSize(32, 32));   // copies that hold the old icon keep it

    // reload reads the file again even though it is unchanged, gives a new object, and later icon
    // calls return that one.
    const auto reloaded = cache.reload(path);
    QVERIFY(reloaded.get() != changed.get());
    QCOMPARE(cache.icon(path).get(), reloaded.get());

    QVERIFY(QFile::remove(path));
    // For a file that no longer exists, icon returns null without throwing, while reload on a
    // missing file throws, as iconErrors checks.
    QVERIFY(!cache.icon(path));
}

void TestMapDocument::iconErrors()
{
    QTemporaryDir dir;
    IconCache cache;
    const QString missing = dir.filePath("Иконка.bmp");
    try {
        cache.reload(missing);
        QFAIL("no error for a missing icon");
    } catch (const VornikError &error) {
        QVERIFY(error.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)));
    }
    // A file that exists but holds no picture makes icon throw, with exactly this message.
    QFile broken(missing);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    try {
        cache.icon(missing);
        QFAIL("no error for a file that is no picture");
    } catch (const VornikError &error) {
        QCOMPARE(error.message(), QStringLiteral("Bitmap image is not valid"));
    }
}

QTEST_GUILESS_MAIN(TestMapDocument)
#include "tst_map_document.moc"
