#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace vornik {

// A file choice for pictures with a preview beside the file list. Opening previews the file
// under the cursor; saving previews the picture that will be written. Returns the chosen path,
// empty when the user cancelled. The filter is in Qt's own form.
QString RunPictureOpenDialog(QWidget *owner, const QString &qtFilter);
QString RunPictureSaveDialog(QWidget *owner, const QString &qtFilter, const QImage &picture);

} // namespace vornik
