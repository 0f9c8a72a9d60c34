// The object editors as the start-up makes them: opened from the main window's object tree by a
// double click or "Свойства", one window per kind, over the main window.
#include "core/catalogue/kinds.h"
#include "core/treelist/tree_list.h"
#include "editors/object_editor.h"
#include "editors/ticon_editor.h"
#include "editors/tmask_editor.h"
#include "support/project_session.h"
#include "support/ui_driver.h"
#include "support/window_checks.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"
#include "ui/tree_list_view.h"
#include "widgets/picture_view.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

using Session = ProjectSession;

} // namespace

class TestObjectEditorWindows : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheObjectTree_data();
    void openedFromTheObjectTree();
    void iconAndMaskEditorsServeEveryKind();
};

void TestObjectEditorWindows::openedFromTheObjectTree_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("titlePrefix");
    namespace k = kinds;
    QTest::newRow("player") << k::kPlayer << "Настройка игрока: ";
    QTest::newRow("health") << k::kHealth << "Настройка аптечки: ";
    QTest::newRow("card") << k::kCard << "Настройка карты доступа: ";
    QTest::newRow("weapon") << k::kWeapon << "Настройка оружия: ";
    QTest::newRow("ammo") << k::kAmmo << "Настройка патрона: ";
    QTest::newRow("armour") << k::kArmour << "Настройка брони: ";
    QTest::newRow("wall") << k::kWall << "Настройка стены: ";
    QTest::newRow("door") << k::kDoor << "Настройка двери: ";
    QTest::newRow("light") << k::kLight << "Настройка света: ";
    QTest::newRow("zone") << k::kZone << "Настройка зоны: ";
    QTest::newRow("video") << k::kVideo << "Настройка видео: ";
    QTest::newRow("audio") << k::kAudio << "Настройка аудио: ";
}

void TestObjectEditorWindows::openedFromTheObjectTree()
{
    QFETCH(QString, kind);
    QFETCH(QString, titlePrefix);
    Session session;
    const QString category = FindKind(kind)->category;
    session.add(kind, "Первый");
    session.add(kind, "Второй");
    const int first = session.tree().findText("[" + kind + "]Первый");
    const int second = session.tree().findText("[" + kind + "]Второй");
    QVERIFY(first > 0 && second > 0);

    ObjectEditor *editor = session.windows.objectEditor(kind);
    QVERIFY(editor != nullptr);
    QVERIFY(!editor->isVisible());

    QVERIFY(doubleClickRow(session.treeView(), first));
    const QString fault = ToolWindowFault(*editor, session.main());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(editor->windowTitle(), titlePrefix + "Первый");
    QVERIFY(!session.treeView()->isEnabled());
    for (const auto &other : session.windows.objectEditors())
        QCOMPARE(other->isVisible(), other.get() == editor);
    editor->close();
    QVERIFY(session.treeView()->isEnabled());

    QVERIFY(clickRow(session.treeView(), second));
    QMenu *menu = openContextMenu(session.treeView(), second);
    QVERIFY(menu != nullptr);
    QVERIFY(clickMenuItem(menu, "Свойства"));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->windowTitle(), titlePrefix + "Второй");
    editor->close();

    // A category line opens nothing.
    QVERIFY(doubleClickRow(session.treeView(), session.tree().findText(category)));
    QVERIFY(!editor->isVisible());
    QVERIFY(session.treeView()->isEnabled());
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
}

void TestObjectEditorWindows::iconAndMaskEditorsServeEveryKind()
{
    Session session;
    session.add(kinds::kZone, "Выход");
    QVERIFY(doubleClickRow(session.treeView(), session.tree().findText("[Зона]Выход")));
    ObjectEditor *editor = session.windows.objectEditor(kinds::kZone);
    QVERIFY(editor->isVisible());

    const auto changeIn = [editor](const QString &group) {
        for (QPushButton *button : editor->findChildren<QPushButton *>())
            if (button->text() == "Изменить" && button->parentWidget()->property("title").toString() == group)
                QTest::mouseClick(button, Qt::LeftButton);
    };
    changeIn("Иконка");
    TIcon_Editor &icons = session.windows.iconEditor();
    QVERIFY(icons.isVisible());
    QCOMPARE(icons.workingPicture(), editor->iconView().picture());
    QCOMPARE(icons.parentWidget(), &session.main());

    changeIn("Маска (для определения столкновений):");
    TMask_Editor &masks = session.windows.maskEditor();
    QVERIFY(masks.isVisible());
    masks.widthField()->setText("9");
    masks.heightField()->setText("5");
    QTest::mouseClick(masks.applyButton(), Qt::LeftButton);
    QTest::mouseClick(masks.saveButton(), Qt::LeftButton);
    QCOMPARE(editor->maskView().picture().size(), QSize(9, 5));
    QCOMPARE(editor->maskInformation()[0], QStringLiteral("Ширина: 9"));
}

QTEST_MAIN(TestObjectEditorWindows)
#include "tst_object_editor_windows.moc"
