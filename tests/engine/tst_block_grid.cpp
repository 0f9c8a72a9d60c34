// Rays and bodies against the level's blocks: where a ray meets a wall and where on its face, and
// which boxes overlap a wall.
#include "engine/core/world/block_grid.h"
#include "support/engine_geometry.h"

#include <QtTest>

using namespace vornik::engine;

namespace {

// Builds a wall 32 by 32 by default at the given corner, with the remaining fields null, false,
// false and 0.
Block wallAt(double x, double y, double width = 32, double height = 32)
{
    return Block{Box(x, y, width, height), nullptr, false, false, 0};
}

} // namespace

class TestBlockGrid : public QObject {
    Q_OBJECT

private slots:
    void rays_data();
    void rays();
    void openDoorLetsRaysThrough();
    void slidingDoor_data();
    void slidingDoor();
    void overlaps_data();
    void overlaps();
};

void TestBlockGrid::rays_data()
{
    QTest::addColumn<Point>("origin");
    QTest::addColumn<Point>("direction");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<int>("block");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("along");
    QTest::addColumn<bool>("verticalFace");

    // Block 0 spans x 128..160, y 0..32; block 1 spans x 300..332, y 0..32; block 2 spans x 0..32,
    // y 200..232. The along runs from the face's left end as the ray sees it.
    QTest::newRow("east, left face") << Point(16, 8) << Point(1, 0) << true << 0 << 112.0 << 8.0 << true;
    // The ray meets block 0's right face at x 160, 90 away. Looking west, the face's left end is
    // at y 32, so along is 32 - 8 = 24.
    QTest::newRow("west, right face") << Point(250, 8) << Point(-1, 0) << true << 0 << 90.0 << 24.0 << true;
    // Block 1's face at x 332 is 68 away and nearer than block 0. Along is 32 - 20 = 12.
    QTest::newRow("west, the nearer of two") << Point(400, 20) << Point(-1, 0) << true << 1 << 68.0 << 12.0 << true;
    // The top face at y 200 is 100 away. Looking south, the left end is at x 32, so along is 32 -
    // 10 = 22.
    QTest::newRow("south, top face") << Point(10, 100) << Point(0, 1) << true << 2 << 100.0 << 22.0 << false;
    // The bottom face at y 232 is 68 away. Looking north, the left end is at x 0, so along is 10.
    QTest::newRow("north, bottom face") << Point(10, 300) << Point(0, -1) << true << 2 << 68.0 << 10.0 << false;
    // Distance is counted in direction lengths, so 112 pixels with a direction of 2 gives 56.
    QTest::newRow("direction's length counts") << Point(16, 8) << Point(2, 0) << true << 0 << 56.0 << 8.0 << true;
    // Moving up and right, the ray reaches y 32 after 28 steps, at x 138. Along is 138 - 128 = 10.
    QTest::newRow("diagonal, bottom face") << Point(110, 60) << Point(1, -1) << true << 0 << 28.0 << 10.0 << false;
    // y 100 lies between the walls' spans, 0..32 and 200..232.
    QTest::newRow("passes between") << Point(200, 100) << Point(1, 0) << false << -1 << 0.0 << 0.0 << false;
    // Block 0, which holds the origin, is skipped. Block 1 at x 300 is 160 away, and along is the
    // origin's y of 16.
    QTest::newRow("from inside, seen out of") << Point(140, 16) << Point(1, 0) << true << 1 << 160.0 << 16.0 << true;
    // A reach of 1000 times 0.1 is 100 pixels, short of the wall 112 away.
    QTest::newRow("beyond the reach") << Point(16, 8) << Point(0.1, 0) << false << -1 << 0.0 << 0.0 << false;
}

void TestBlockGrid::rays()
{
    QFETCH(Point, origin);
    QFETCH(Point, direction);
    QFETCH(bool, hit);
    QFETCH(int, block);
    QFETCH(double, distance);
    QFETCH(double, along);
    QFETCH(bool, verticalFace);

    const std::vector<Block> blocks = {wallAt(128, 0), wallAt(300, 0), wallAt(0, 200)};
    const BlockGrid grid(blocks, Box(-64, -64, 512, 512));
    // 1000 is the reach in direction lengths.
    const RayHit result = grid.cast(blocks, origin, direction, 1000);
    QCOMPARE(result.hit, hit);
    // On a miss, the other fields are not compared.
    if (!hit)
        return;
    QCOMPARE(result.block, block);
    QCOMPARE(result.distance, distance);
    QCOMPARE(result.along, along);
    QCOMPARE(result.verticalFace, verticalFace);
}

void TestBlockGrid::openDoorLetsRaysThrough()
{
    std::vector<Block> blocks = {wallAt(64, 0), wallAt(256, 0)};
    blocks[0].isDoor = true;
    const BlockGrid grid(blocks, Box(0, 0, 512, 64));
    QCOMPARE(grid.cast(blocks, Point(8, 16), Point(1, 0), 1000).block, 0);
    blocks[0].slidTicks = kDoorSlideTicks;
    // At kDoorSlideTicks the door counts as wholly open: rays pass it, and boxes inside it are not
    // solid.
    QCOMPARE(grid.cast(blocks, Point(8, 16), Point(1, 0), 1000).block, 1);
    QVERIFY(!grid.overlapsSolid(blocks, Box(70, 4, 8, 8)));
}

void TestBlockGrid::slidingDoor_data()
{
    QTest::addColumn<bool>("slidesAlongX");
    QTest::addColumn<int>("slidTicks");
    QTest::addColumn<Point>("origin");
    QTest::addColumn<Point>("direction");
    QTest::addColumn<int>("block");     // -1: nothing met
    QTest::addColumn<double>("along");

    // The door spans x 64..96, y 0..32, the wall behind it x 256..288. Half open, a door sliding up
    // the map covers y 0..16, one sliding left x 64..80; its picture moves with it.
    const int half = kDoorSlideTicks / 2;
    // The door now covers only y 0..16, so the ray at y 24 reaches the far wall, with along 24
    // from y 0.
    QTest::newRow("up, through the open half") << false << half << Point(8, 24) << Point(1, 0) << 1 << 24.0;
    // The door's face has moved up by 16 to y -16..16, so along is 8 + 16 = 24.
    QTest::newRow("up, the half still there") << false << half << Point(8, 8) << Point(1, 0) << 0 << 24.0;
    // Looking west, the moved face's left end is at y 16, so along is 16 - 8 = 8.
    QTest::newRow("up, from the other side") << false << half << Point(200, 8) << Point(-1, 0) << 0 << 8.0;
    // The face now spans x 48..80. Looking south, its left end is at x 80, so along is 80 - 72 =
    // 8.
    QTest::newRow("left, from above") << true << half << Point(72, -40) << Point(0, 1) << 0 << 8.0;
    // Looking north, the left end is at x 48, so along is 72 - 48 = 24.
    QTest::newRow("left, from below") << true << half << Point(72, 80) << Point(0, -1) << 0 << 24.0;
    // At x 88 the ray passes the slid door, and nothing else lies in its column.
    QTest::newRow("left, through the open half") << true << half << Point(88, -40) << Point(0, 1) << -1 << 0.0;
    QTest::newRow("shut") << false << 0 << Point(8, 24) << Point(1, 0) << 0 << 24.0;
    QTest::newRow("wholly open") << false << kDoorSlideTicks << Point(8, 8) << Point(1, 0) << 1 << 8.0;
}

void TestBlockGrid::slidingDoor()
{
    QFETCH(bool, slidesAlongX);
    QFETCH(int, slidTicks);
    QFETCH(Point, origin);
    QFETCH(Point, direction);
    QFETCH(int, block);
    QFETCH(double, along);

    std::vector<Block> blocks = {wallAt(64, 0), wallAt(256, 0)};
    blocks[0].isDoor = true;
    blocks[0].open = true;
    blocks[0].slidesAlongX = slidesAlongX;
    blocks[0].slidTicks = slidTicks;
    const BlockGrid grid(blocks, Box(-64, -64, 512, 192));
    const RayHit hit = grid.cast(blocks, origin, direction, 1000);
    QCOMPARE(hit.block, block);
    if (block >= 0)
        QCOMPARE(hit.along, along);
    // Until wholly open nothing walks into the doorway.
    QCOMPARE(grid.overlapsSolid(blocks, Box(84, 20, 8, 8)), slidTicks < kDoorSlideTicks);
}

void TestBlockGrid::overlaps_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<bool>("overlaps");

    QTest::newRow("inside") << Box(130, 4, 8, 8) << true;
    QTest::newRow("across the edge") << Box(124, 4, 8, 8) << true;
    // The box spans x 120..128 and only touches the wall at x 128, which does not count as
    // overlap.
    QTest::newRow("touching the edge") << Box(120, 4, 8, 8) << false;
    QTest::newRow("beside it") << Box(100, 40, 8, 8) << false;
    // The box crosses much of the grid but lies below both walls.
    QTest::newRow("over a cell line") << Box(60, 200, 200, 8) << false;
    QTest::newRow("large, holding it") << Box(0, -50, 400, 100) << true;
    // A box wholly outside the grid's bounds reports no overlap.
    QTest::newRow("outside the grid") << Box(5000, 5000, 8, 8) << false;
}

void TestBlockGrid::overlaps()
{
    QFETCH(Box, box);
    QFETCH(bool, overlaps);

    const std::vector<Block> blocks = {wallAt(128, 0), wallAt(300, 0)};
    const BlockGrid grid(blocks, Box(-64, -64, 512, 512));
    QCOMPARE(grid.overlapsSolid(blocks, box), overlaps);
}

QTEST_MAIN(TestBlockGrid)
#include "tst_block_grid.moc"
