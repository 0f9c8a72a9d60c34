// Object lines of a crafted "Объекты.list" whose names must never become paths: "Свойства" opens
// no editor on them, and nothing outside the project folder is read or written.
#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/error/vornik_error.h"
#include "core/text/cp1251.h"
#include "support/editor_driver.h"
#include "support/hostile_names.h"

#include <QtTest>

using namespace vornik;
using vornik::test::Canaries;
using vornik::test::EditorDriver;
using vornik::test::HostileNames;

namespace {

// Every row adds its crafted object under this kind, so the kind's category decides which tree
// node the object lands in.
const QString kKind = QStringLiteral("Стена");

} // namespace

class TestHostileObjectNames : public QObject {
    Q_OBJECT

private slots:
    void propertiesRefuseTheName_data();
    void propertiesRefuseTheName();
};

// Each row that test::AddHostileNameRows adds carries an index into the HostileNames list, fetched
// as "row" below.
void TestHostileObjectNames::propertiesRefuseTheName_data()
{
    test::AddHostileNameRows();
}

void TestHostileObjectNames::propertiesRefuseTheName()
{
    QFETCH(int, row);

    EditorDriver driver(kKind);
    test::TestEditor &editor = driver.fixture.editor;
    // The canaries are laid down before the editor does anything, so disturbed() can later list
    // any of them that was read or written.
    const Canaries canaries(editor.project.projectFolder);
    // Names come as raw bytes decoded from CP1251, as a list file would hold them, and are built
    // against the canary folder.
    const QString name = DecodeCp1251(HostileNames(canaries.folder()).at(row).bytes);
    const int category = editor.objectTree.findText(FindKind(kKind)->category);
    editor.objectTree.setSelected(editor.objectTree.addChild(category, MakeTag(kKind, name)));

    // OpenProperties must still resolve the kind, so the refusal comes from openObject throwing
    // VornikError and not from an unknown kind.
    const PropertiesRequest request = OpenProperties(editor.context);
    QVERIFY(request.kind != nullptr);
    QVERIFY_THROWS_EXCEPTION(VornikError, driver.window->openObject(request.title));
    QVERIFY(!driver.window->isVisible());

    // No dialog may have been raised without a scripted answer.
    QVERIFY(!editor.dialogs.hasUnscripted());
    const QStringList disturbed = canaries.disturbed();
    QVERIFY2(disturbed.isEmpty(), qPrintable(disturbed.join('\n')));
}

QTEST_MAIN(TestHostileObjectNames)
#include "tst_hostile_object_names.moc"
