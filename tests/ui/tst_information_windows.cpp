// The windows that only inform: "Полезная информация " with "Start.ini", the credits, the progress banner
// and the splash.
#include "core/error/messages.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "support/fakes.h"
#include "support/temp_install.h"
#include "ui/link_label.h"
#include "ui/site_addresses.h"
#include "ui/tloading.h"
#include "ui/tlogo.h"
#include "ui/tmessag.h"
#include "ui/tprogrammers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace vornik;
using namespace vornik::test;

struct InformationFixture {
    QString startIni() const { return JoinPath(install.installFolder(), names::kStartIni); }
    std::unique_ptr<TMessag> makeWindow()
    {
        return std::make_unique<TMessag>(install.installFolder(), dialogs, shell, nullptr);
    }

    TempInstall install;
    FakeDialogs dialogs;
    FakeShell shell;
};

class TestInformationWindows : public QObject {
    Q_OBJECT

private slots:
    void shownAtStart_data();
    void shownAtStart();
    void understoodRemembersTheBox_data();
    void understoodRemembersTheBox();
    void understoodRefusedWrite();
    void closedWritesNothing();
    void linksOpenTheSite();
    void progressBanner();
    void progressBannerRunsNothingElse();
    void splashWaitsWithTheEventsRunning();
};

void TestInformationWindows::shownAtStart_data()
{
    QTest::addColumn<QByteArray>("startIni");   // empty: no file
    QTest::addColumn<bool>("shown");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("1") << QByteArray("[OnStrat]\r\nInfo=1\r\n") << true;
    QTest::newRow("0") << QByteArray("[OnStrat]\r\nInfo=0\r\n") << false;
    QTest::newRow("hexadecimal") << QByteArray("[OnStrat]\r\nInfo=0x10\r\n") << true;
    QTest::newRow("not a number") << QByteArray("[OnStrat]\r\nInfo=abc\r\n") << false;
    QTest::newRow("other letter case") << QByteArray("[onstrat]\r\ninfo=7\r\n") << true;
    QTest::newRow("key missing") << QByteArray("[OnStrat]\r\nOther=1\r\n") << false;
}

void TestInformationWindows::shownAtStart()
{
    QFETCH(QByteArray, startIni);
    QFETCH(bool, shown);
    InformationFixture fixture;
    if (!startIni.isEmpty())
        WriteFileBytes(fixture.startIni(), startIni);
    const auto window = fixture.makeWindow();
    QCOMPARE(window->isVisible(), shown);
    QCOMPARE(window->windowTitle(), QString("Полезная информация "));
    // The box starts ticked whatever the file says.
    QVERIFY(window->showAtStartBox()->isChecked());
}

void TestInformationWindows::understoodRemembersTheBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("ticked") << true << QByteArray("[OnStrat]\r\nInfo=1\r\n");
    QTest::newRow("cleared") << false << QByteArray("[OnStrat]\r\nInfo=0\r\n");
}

void TestInformationWindows::understoodRemembersTheBox()
{
    QFETCH(bool, ticked);
    QFETCH(QByteArray, written);
    InformationFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    if (!ticked)
        QTest::mouseClick(window->showAtStartBox(), Qt::LeftButton);
    QCOMPARE(window->showAtStartBox()->isChecked(), ticked);
    QPushButton *understood = window->findChild<QPushButton *>();
    QCOMPARE(understood->text(), QString("Понял"));
    QTest::mouseClick(understood, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QCOMPARE(ReadFileBytes(fixture.startIni()), written);
    QCOMPARE(fixture.makeWindow()->isVisible(), ticked);
}

void TestInformationWindows::understoodRefusedWrite()
{
    InformationFixture fixture;
    // A folder where the file should be: the write is refused even for a privileged user.
    QVERIFY(QDir().mkpath(fixture.startIni()));
    const auto window = fixture.makeWindow();
    window->show();
    QTest::mouseClick(window->findChild<QPushButton *>(), Qt::LeftButton);

    QCOMPARE(fixture.dialogs.asked, QStringList({"message:" + messages::unableToWrite(fixture.startIni())}));
    QVERIFY(window->isVisible());
}

void TestInformationWindows::closedWritesNothing()
{
    InformationFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(fixture.startIni()));
}

void TestInformationWindows::linksOpenTheSite()
{
    InformationFixture fixture;
    const auto information = fixture.makeWindow();
    TProgrammers credits(fixture.shell, nullptr);
    QCOMPARE(credits.windowTitle(), QString("Команда разработчиков:"));
    QVERIFY(!credits.isVisible());
    credits.open();
    QVERIFY(credits.isVisible());

    for (QWidget *window : {static_cast<QWidget *>(information.get()), static_cast<QWidget *>(&credits)}) {
        const auto links = window->findChildren<LinkLabel *>();
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0]->text(), site::kSiteName);
        QTest::mouseClick(links[0], Qt::LeftButton);
    }
    QCOMPARE(fixture.shell.openedAddresses, QStringList({site::kSiteAddress, site::kSiteAddress}));
}

void TestInformationWindows::progressBanner()
{
    TLoading banner;
    const QImage blank = banner.grab().toImage();
    banner.setText("Загрузка карты...");
    QVERIFY(!banner.isVisible());
    QCOMPARE(banner.text(), QString("Загрузка карты..."));
    QVERIFY(banner.grab().toImage() != blank);

    banner.show();
    banner.show();
    QVERIFY(banner.isVisible());
    int shownBanners = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shownBanners += qobject_cast<const TLoading *>(window) != nullptr && window->isVisible();
    QCOMPARE(shownBanners, 1);
    QCOMPARE(banner.text(), QString("Загрузка карты..."));

    banner.hide();
    QVERIFY(!banner.isVisible());
    QCOMPARE(banner.text(), QString("Загрузка карты..."));
}

// A long operation shows the banner and sets its texts while it keeps the thread: the canvas and
// preview timers wait until it returns, and so does the user's input while the texts change.
void TestInformationWindows::progressBannerRunsNothingElse()
{
    QTimer tick;
    tick.setInterval(0);
    int ticks = 0;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    tick.start();

    TLoading banner;
    banner.show();
    QVERIFY(banner.windowHandle()->isExposed());
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    banner.setText("Загрузка карты...");
    banner.setText("Сохранение карты...");
    banner.hide();
    QCOMPARE(ticks, 0);
    QCOMPARE(field.text(), QString());

    QTRY_VERIFY(ticks > 0);
    QCOMPARE(field.text(), QString("a"));
}

// The splash stays up for its time while events go on being handled, then hides itself. Its time
// is checked by order, not by the clock: a precise timer started before the splash, a few
// milliseconds shorter than the splash's time, always fires first, however busy the machine is;
// a splash whose timer is shorter, or a coarse one that may fire early, is already gone then.
void TestInformationWindows::splashWaitsWithTheEventsRunning()
{
    QTimer nearlyTheWholeTime;
    nearlyTheWholeTime.setSingleShot(true);
    nearlyTheWholeTime.setTimerType(Qt::PreciseTimer);
    nearlyTheWholeTime.setInterval(1995);
    nearlyTheWholeTime.start();
    TLOGO splash;
    QCOMPARE(splash.size(), QSize(640, 400));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QStringList seen;
    auto look = [&](const QString &when) { seen << when + (splash.isVisible() ? ": shown" : ": hidden"); };
    QTimer::singleShot(100, &splash, [&] { look("early"); });
    connect(&nearlyTheWholeTime, &QTimer::timeout, &splash, [&] { look("nearly the whole time"); });
    splash.showForItsTime();
    look("after");
    QCOMPARE(seen, QStringList({"early: shown", "nearly the whole time: shown", "after: hidden"}));
}

QTEST_MAIN(TestInformationWindows)
#include "tst_information_windows.moc"
