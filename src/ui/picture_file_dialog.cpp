#include "ui/picture_file_dialog.h"

#include "ui/dialog_above_all.h"

#include "core/objects/picture_limits.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

namespace vornik {

namespace {

constexpr int kPreviewSide = 160;

void ShowPreview(QLabel *preview, const QImage &picture)
{
    if (picture.isNull()) {
        preview->setPixmap(QPixmap());
        preview->setText(QStringLiteral("Нет просмотра"));
        return;
    }
    const QImage shown = picture.width() > kPreviewSide || picture.height() > kPreviewSide
                             ? picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    preview->setPixmap(QPixmap::fromImage(shown));
}

// The preview needs Qt's own dialog: a desktop's native one has no room for it.
QLabel *AddPreview(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *preview = new QLabel(&dialog);
    preview->setFixedSize(kPreviewSide, kPreviewSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    return preview;
}

// The extension of the format's first pattern: "jpg" for "JPEG Bitmap (JPG) (*.jpg *.jpeg)", none
// for all files.
QString FirstExtension(const QString &nameFilter)
{
    static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.(\w+))"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString Run(QFileDialog &dialog)
{
    if (ExecAboveAll(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString RunPictureOpenDialog(QWidget *owner, const QString &qtFilter)
{
    QFileDialog dialog(owner, QString(), QString(), qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QLabel *preview = AddPreview(dialog);
    ShowPreview(preview, QImage());
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString &path) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // A picture too large to decode gets no preview; picking it is refused with the reason.
        try {
            ShowPreview(preview, ReadFramesWithinLimits(reader, path, 1).value(0));
        } catch (const PictureTooLarge &) {
            ShowPreview(preview, QImage());
        }
    });
    return Run(dialog);
}

QString RunPictureSaveDialog(QWidget *owner, const QString &qtFilter, const QImage &picture)
{
    QFileDialog dialog(owner, QString(), QString(), qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    ShowPreview(AddPreview(dialog), picture);
    // A name typed without an extension takes the chosen format's: the picture is written in the
    // format its name's extension names.
    const auto followFormat = [&dialog](const QString &nameFilter) { dialog.setDefaultSuffix(FirstExtension(nameFilter)); };
    followFormat(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFormat);
    return Run(dialog);
}

} // namespace vornik
