// Missing and broken files of a project: the game says which file, in Russian, on the screen, and
// plays on with what it could read.
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "support/engine_frames.h"
#include "support/engine_ticks.h"
#include "support/game_project.h"
#include "support/solid_frames_gif.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;
using Screen = GameSession::Screen;

namespace {

// The project folder in the expected messages, put in by the test.
const QString kFolder = QStringLiteral("{проект}");

// Paths of project files relative to the project folder; reported() joins each row's path to
// project.folder() before deleting or overwriting that file.
const QString kMap = QStringLiteral("Ресурсы/Карты/Карта1.map_.txt");
const QString kWall = QStringLiteral("Ресурсы/Объекты/Кирпич/");
const QString kPlayer = QStringLiteral("Ресурсы/Объекты/Игрок/");

// Encodes the picture as PNG into memory through a QBuffer over the returned array, so a row can
// write a readable image whose size alone is the problem.
QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestEngineProblems : public QObject {
    Q_OBJECT

private slots:
    void reported_data();
    void reported();
    void nothingToPlay();
};

// Each row names the level to start, a file under the project folder, its new bytes or null to
// delete it, the screen expected right after start, and the exact messages.
void TestEngineProblems::reported_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");   // null: the file is deleted
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QStringList>("expected");

    // A default-constructed QByteArray is null, which reported() takes as deleting the file;
    // garbage is non-null, so those rows overwrite the file with bytes no image reader accepts.
    const QByteArray gone;
    const QByteArray garbage("not a picture");
    // Four objects announced, the player and a wall first.
    const QString map = QStringLiteral("2000\r\n2000\r\n3\r\n[Игрок]Игрок 32 32\r\n[Стена]Кирпич 64 32\r\n");
    // Messages are compared exactly: the not-found text runs the path straight after the colon,
    // while the unreadable-file text has a space there.
    QTest::newRow("wall texture missing") << 1 << kWall + "Текстура.png" << gone << Screen::Playing
                                          << QStringList{"Не могу найти файл:{проект}/Ресурсы/Объекты/Кирпич/Текстура.png"};
    QTest::newRow("wall texture broken") << 1 << kWall + "Текстура.png" << garbage << Screen::Playing
                                         << QStringList{"Не могу прочитать файл: {проект}/Ресурсы/Объекты/Кирпич/Текстура.png"};
    QTest::newRow("enemy animation broken") << 1 << "Ресурсы/Объекты/Солдат/Текстура1.gif" << garbage << Screen::Playing
                                            << QStringList{"Не могу прочитать файл: {проект}/Ресурсы/Объекты/Солдат/Текстура1.gif"};
    const QString limits = QStringLiteral(" Можно не больше 4096 × 4096 точек в кадре и не больше 256 МБ на все кадры вместе.");
    // Each 2000 × 2000 frame is within 4096 × 4096, so only the total over 100 frames can break a
    // limit.
    QTest::newRow("enemy animation too large")
        << 1 << "Ресурсы/Объекты/Солдат/Текстура1.gif" << test::PixelFramesGif({2000, 2000}, 100) << Screen::Playing
        << QStringList{"Картинка \"{проект}/Ресурсы/Объекты/Солдат/Текстура1.gif\" слишком велика: кадр 2000 × 2000 точек, кадров 100." + limits};
    // 4097 × 1 passes the width limit by one point in a single tiny frame, so the per-frame limit
    // alone is broken.
    QTest::newRow("wall texture too large")
        << 1 << kWall + "Текстура.png" << PngBytes(QImage(4097, 1, QImage::Format_RGB32)) << Screen::Playing
        << QStringList{"Картинка \"{проект}/Ресурсы/Объекты/Кирпич/Текстура.png\" слишком велика: кадр 4097 × 1 точек, кадров 1." + limits};
    QTest::newRow("floor texture missing") << 1 << "Ресурсы/Карты/Карта1_пол.png" << gone << Screen::Playing
                                           << QStringList{"Не могу найти файл:{проект}/Ресурсы/Карты/Карта1_пол.png"};
    QTest::newRow("weapon picture missing") << 1 << kPlayer + "Оружие_1_2.png" << gone << Screen::Playing
                                            << QStringList{"Не могу найти файл:{проект}/Ресурсы/Объекты/Игрок/Оружие_1_2.png"};
    QTest::newRow("player settings missing") << 1 << kPlayer + "Настройка.ini" << gone << Screen::Playing
                                             << QStringList{"Не могу найти файл:{проект}/Ресурсы/Объекты/Игрок/Настройка.ini"};
    // zdo=abc under [dan] is not a number, so the engine keeps its default and play goes on with
    // one message.
    QTest::newRow("player health not a number")
        << 1 << kPlayer + "Настройка.ini" << QByteArray("[dan]\r\nzdo=abc\r\n") << Screen::Playing
        << QStringList{"В файле {проект}/Ресурсы/Объекты/Игрок/Настройка.ini значение zdo=abc не число: взято значение по умолчанию"};
    // Losing the map gives two messages in this order: the missing file, then the player placed in
    // the middle since no player object was read.
    QTest::newRow("map file missing") << 1 << kMap << gone << Screen::Playing
                                      << QStringList{"Не могу найти файл:{проект}/Ресурсы/Карты/Карта1.map_.txt",
                                                     "На карте \"Карта1\" нет игрока: игра начата в середине карты"};
    QTest::newRow("object line unreadable") << 1 << kMap << EncodeCp1251(map + "[Стена]Кирпич 96\r\n[Стена]Кирпич 128 32\r\n")
                                            << Screen::Playing << QStringList{"Ошибка в файле карты {проект}/Ресурсы/Карты/Карта1.map_.txt, строка 6: объект пропущен"};
    // The bare map says 3 on its third line but holds only two object lines after it.
    QTest::newRow("map file cut short") << 1 << kMap << EncodeCp1251(map) << Screen::Playing
                                        << QStringList{"Файл карты {проект}/Ресурсы/Карты/Карта1.map_.txt короче, чем сказано в его третьей строке"};
    // The objects after a count that cannot be read are all played.
    QTest::newRow("object count unreadable")
        << 1 << kMap << EncodeCp1251(QString(map).replace("\r\n3\r\n", "\r\nмного\r\n")) << Screen::Playing
        << QStringList{"В файле карты {проект}/Ресурсы/Карты/Карта1.map_.txt третья строка не число: прочитаны все строки после неё"};
    // A valid wall line follows the unknown one, and only the unknown object is named.
    QTest::newRow("unknown kind") << 1 << kMap << EncodeCp1251(map + "[Чудо]Диво 0 0\r\n[Стена]Кирпич 0 0\r\n") << Screen::Playing
                                  << QStringList{"Неизвестный объект на карте: [Чудо]Диво"};
    // A wall whose folder Нет does not exist gives two messages, settings file first, then
    // texture.
    QTest::newRow("object folder missing")
        << 1 << kMap << EncodeCp1251(map + "[Стена]Нет 0 0\r\n[Стена]Кирпич 0 0\r\n") << Screen::Playing
        << QStringList{"Не могу найти файл:{проект}/Ресурсы/Объекты/Нет/Настройка.ini",
                       "Не могу найти файл:{проект}/Ресурсы/Объекты/Нет/Текстура.png"};
    QTest::newRow("audio object without its sound")
        << 1 << kMap << EncodeCp1251(map + "[Аудио]Сирена 64 32\r\n[Стена]Кирпич 0 0\r\n") << Screen::Playing
        << QStringList{"Не могу найти звук {проект}/Ресурсы/Объекты/Сирена/Звук (mp3, mid, midi, wav, wave, wma)"};
    // Level 0 starts at the menu, so these rows break menu files and expect Screen::Menu at first.
    QTest::newRow("menu background missing") << 0 << "Ресурсы/Меню/Фон.png" << gone << Screen::Menu
                                             << QStringList{"Не могу найти файл:{проект}/Ресурсы/Меню/Фон.png"};
    QTest::newRow("menu button broken") << 0 << "Ресурсы/Меню/Выход.jpg" << garbage << Screen::Menu
                                        << QStringList{"Не могу прочитать файл: {проект}/Ресурсы/Меню/Выход.jpg"};
}

// Per row: builds a project with objects of every kind and a small Карта1, breaks one file, starts
// a session, checks the first screen and messages, then plays on.
void TestEngineProblems::reported()
{
    QFETCH(int, level);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(Screen, screen);
    QFETCH(QStringList, expected);

    test::GameProject project;
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    project.drawMap("Карта1", {"######", "#P.E.#", "#.#D.#", "######"}, legend);
    const QString path = JoinPath(project.folder(), file);
    // QVERIFY on remove makes sure the file existed in the built project, so a deletion row cannot
    // pass on a path the project never had.
    if (content.isNull())
        QVERIFY(QFile::remove(path));
    else
        WriteFileBytes(path, content);

    GameSession session(project.folder(), level);
    QCOMPARE(session.screen(), screen);
    for (QString &message : expected)
        message.replace(kFolder, project.folder());
    QCOMPARE(session.messages(), expected);

    // The game goes on: it draws its frames and plays, the menu included.
    QImage frame(kScreenSize, QImage::Format_RGB32);
    test::Render(session, frame);
    // For menu rows Confirm on the first chosen button starts play; the last check expects Playing
    // for every row.
    session.press(ScreenKey::Confirm);
    // 200 ticks of walking and firing make the session move and shoot with the broken file in
    // place before drawing again.
    PlayerInput input = test::Walking(1);
    input.fire = true;
    test::RunTicks(session, input, 200);
    test::Render(session, frame);
    QCOMPARE(session.screen(), Screen::Playing);
}

// Without Карты.list there is no map to play: the screen is Nothing and the one message names the
// full list path, so no placeholder is needed.
void TestEngineProblems::nothingToPlay()
{
    test::GameProject project;
    const QString list = JoinPath(project.folder(), "Ресурсы/Карты.list");
    QVERIFY(QFile::remove(list));
    GameSession session(project.folder(), 0);
    QCOMPARE(session.screen(), Screen::Nothing);
    const QStringList reason{"Не могу найти файл:" + list};
    QCOMPARE(session.messages(), reason);
    // The reason stays until the player leaves.
    test::RunTicks(session, PlayerInput(), 5000);
    QCOMPARE(session.messages(), reason);
    // Back is the way out here: it sets wantsToQuit.
    session.press(ScreenKey::Back);
    QVERIFY(session.wantsToQuit());
}

QTEST_MAIN(TestEngineProblems)
#include "tst_engine_problems.moc"
