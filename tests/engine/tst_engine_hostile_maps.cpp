// The game played from a project whose "Карты.list" holds a name that must never become a path:
// the engine names the bad entry on the screen and reads nothing outside the project folder.
#include "engine/core/session/game_session.h"
#include "support/engine_texts.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"
#include "support/hostile_names.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;
using test::Canaries;
using test::HostileNames;
using Screen = GameSession::Screen;

namespace {

const QString kBadEntry = QStringLiteral("Карта из списка не читается: ");
constexpr int kPlayTicks = 60;

} // namespace

class TestEngineHostileMaps : public QObject {
    Q_OBJECT

private slots:
    void badEntryIsNamedNotRead_data();
    void badEntryIsNamedNotRead();
};

void TestEngineHostileMaps::badEntryIsNamedNotRead_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    // The rows' labels do not depend on where the canaries are.
    const QList<test::HostileName> names = HostileNames(QStringLiteral("Канарейки"));
    for (int row = 0; row < names.size(); ++row) {
        QTest::addRow("%s, level 1", names.at(row).label) << row << 1;
        QTest::addRow("%s, whole game", names.at(row).label) << row << 0;
    }
}

void TestEngineHostileMaps::badEntryIsNamedNotRead()
{
    QFETCH(int, row);
    QFETCH(int, level);

    test::GameProject project;
    QVERIFY(project.isValid());
    const Canaries canaries(project.folder());
    const QByteArray entry = HostileNames(canaries.folder()).at(row).bytes;
    WriteFileBytes(MapListPath(project.folder()), entry + "\r\n" + EncodeCp1251(QStringLiteral("Карта1")) + "\r\n");

    GameSession session(project.folder().toStdString(), level, test::GameFont());
    if (session.screen() == Screen::Menu)
        session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Playing);
    test::RunTicks(session, test::Walking(1), kPlayTicks);

    const QStringList messages = test::Texts(session.messages());
    const auto named = std::count_if(messages.cbegin(), messages.cend(),
                                     [](const QString &message) { return message.startsWith(kBadEntry); });
    QVERIFY2(named == 1, qPrintable(messages.join('\n')));
    // Nothing of the canaries was read: their map's count, which no reader takes, went unreported.
    for (const QString &message : messages)
        QVERIFY2(!message.contains(QStringLiteral("victim") + names::kMapFileSuffix), qPrintable(message));
    const QStringList disturbed = canaries.disturbed();
    QVERIFY2(disturbed.isEmpty(), qPrintable(disturbed.join('\n')));
}

QTEST_MAIN(TestEngineHostileMaps)
#include "tst_engine_hostile_maps.moc"
