#include "ui/qt_dialogs.h"

#include "ui/dialog_above_all.h"
#include "ui/picture_file_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace vornik {

namespace {
const QString kBoxTitle = QStringLiteral("Vornik FPS");
// The input box's field is never narrower than this, and wider when its box's title or its
// default text needs it.
constexpr int kInputFieldWidth = 300;
// What a title bar holds besides the title: the window's icon and its buttons.
constexpr int kTitleBarExtras = 110;
// Between a field's edge and its text: the frame and the text's margin on both sides.
constexpr int kFieldTextMargins = 16;

// The whole title shows in the title bar (drawn bold by most window managers) and the whole
// default text in the field, up to most of the screen's width. The box sizes itself from its
// field: a minimum set on the box itself is replaced by its layout's.
void FitInputBox(QInputDialog &box)
{
    auto *field = box.findChild<QLineEdit *>();
    if (field == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    const int textWidth = field->fontMetrics().horizontalAdvance(box.textValue()) + kFieldTextMargins;
    int width = std::max({kInputFieldWidth, titleWidth, textWidth});
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    field->setMinimumWidth(width);
}

// Where a file choice starts: the folder of the last file chosen, else the user's documents
// (never the working folder, which may be the installation).
QString StartFolder(const QString &lastFolder)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ChooseFile(QWidget *owner, const QString &filter, QFileDialog::AcceptMode mode, QString &lastFolder)
{
    QFileDialog dialog(owner, QString(), StartFolder(lastFolder), QtFileFilter(filter));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (ExecAboveAll(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QtDialogs::QtDialogs(QWidget *parent)
    : m_parent(parent)
{
}

QWidget *QtDialogs::owner() const
{
    // Right after a file choice closes no window is active until the window system gives the focus
    // back; a box asked for then belongs to the window that asked for the choice. Over the main
    // window it would bring the main window up over an ordinary window such as the lose screen.
    if (QWidget *active = QApplication::activeWindow())
        m_lastActive = active;
    return m_lastActive != nullptr && m_lastActive->isVisible() ? m_lastActive.data() : m_parent;
}

bool QtDialogs::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Yes | QMessageBox::No, owner());
    box.setEscapeButton(QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return ExecAboveAll(box) == QMessageBox::Yes;
}

QString QtDialogs::inputText(const QString &title, const QString &prompt, const QString &defaultText)
{
    QInputDialog box(owner());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    FitInputBox(box);
    return ExecAboveAll(box) == QDialog::Accepted ? box.textValue() : defaultText;
}

QString QtDialogs::chooseOpenFile(const QString &filter)
{
    return ChooseFile(owner(), filter, QFileDialog::AcceptOpen, m_lastFolder);
}

QString QtDialogs::chooseSaveFile(const QString &filter)
{
    return ChooseFile(owner(), filter, QFileDialog::AcceptSave, m_lastFolder);
}

QString QtDialogs::choosePictureToOpen(const QString &filter)
{
    return RunPictureOpenDialog(owner(), QtFileFilter(filter));
}

QString QtDialogs::choosePictureSaveName(const QString &filter, const QImage &picture)
{
    return RunPictureSaveDialog(owner(), QtFileFilter(filter), picture);
}

std::optional<QColor> QtDialogs::chooseColour(const QColor &initial)
{
    QColorDialog box(initial, owner());
    if (ExecAboveAll(box) != QDialog::Accepted)
        return std::nullopt;
    return box.selectedColor();
}

void QtDialogs::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Ok, owner());
    ExecAboveAll(box);
}

QString QtFileFilter(const QString &filter)
{
    // Qt takes the patterns from the last brackets of an entry: a description that ends with its
    // patterns, like "Bitmaps (*.bmp)", is kept as it is; one that ends with other brackets, like
    // "JPEG Bitmap (JPG)", gets its patterns after them.
    static const QRegularExpression endsWithPatterns(QStringLiteral(R"(\([^()]*\*[^()]*\)\s*$)"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << (endsWithPatterns.match(parts.at(i)).hasMatch()
                        ? parts.at(i)
                        : parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace vornik
