// The picture save choice: a name typed without an extension takes the chosen format's.
#include "editors/texture_formats.h"
#include "ui/picture_file_dialog.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

using namespace vornik;

class TestPictureFileDialog : public QObject {
    Q_OBJECT

private slots:
    void typedNameTakesTheChosenFormat_data();
    void typedNameTakesTheChosenFormat();
};

void TestPictureFileDialog::typedNameTakesTheChosenFormat_data()
{
    QTest::addColumn<QString>("format");   // how the chosen format's entry begins; empty: the first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("first format, JPEG") << "" << "копия" << "копия.jpg";
    QTest::newRow("PNG chosen") << "Portable Network Graphics" << "копия" << "копия.png";
    QTest::newRow("own extension kept") << "Portable Network Graphics" << "копия.bmp" << "копия.bmp";
}

void TestPictureFileDialog::typedNameTakesTheChosenFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);

    bool formatFound = format.isEmpty();
    int answers = 0;
    bool gaveUp = false;
    // The hand looks for the dialog every 10 ms: it comes when the program's loop next runs, which
    // may be a while on a busy machine. It answers, and presses "Save" again while the dialog
    // stays up (a dialog still reading its folder may ignore a press). A dialog that never comes,
    // or never goes, is closed after a few seconds and fails the test, rather than leaving it
    // waiting for ever.
    QTimer hand;
    int looks = 0;
    hand.setInterval(10);
    connect(&hand, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ++looks;
        if (dialog == nullptr || !dialog->isVisible()) {
            if (answers == 0 && looks < 1000)
                return;
            hand.stop();
            if (modal != nullptr) {
                gaveUp = true;
                modal->close();
            }
            return;
        }
        if (answers > 0 && looks % 50 != 0)
            return;
        if (answers == 5) {
            gaveUp = true;
            hand.stop();
            dialog->reject();
            return;
        }
        if (answers == 0) {
            // The user steps through the list of formats with the arrow key.
            auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            while (!formatFound && formats != nullptr && formats->currentIndex() + 1 < formats->count()) {
                QTest::keyClick(formats, Qt::Key_Down);
                formatFound = formats->currentText().startsWith(format);
            }
        }
        ++answers;
        dialog->selectFile(folder.filePath(typed));
        static_cast<QDialog *>(dialog)->accept();
    });
    hand.start();
    const QString path = RunPictureSaveDialog(nullptr, QtFileFilter(TextureSaveFilter()), picture);
    QVERIFY2(answers > 0, "no file dialog came up");
    QVERIFY2(!gaveUp, "the file dialog did not close when answered");
    QVERIFY(formatFound);
    QCOMPARE(path, folder.filePath(chosen));
}

QTEST_MAIN(TestPictureFileDialog)
#include "tst_picture_file_dialog.moc"
