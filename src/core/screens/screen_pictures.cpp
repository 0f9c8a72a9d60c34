/*
 * Reads and replaces the menu, win and lose pictures. A screen picture is decoded and rewritten as
 * PNG. A button picture is decoded, then copied byte for byte, so an unreadable pick throws before
 * the target is touched.
 */
#include "core/screens/screen_pictures.h"

#include "core/objects/picture_file.h"
#include "core/text/text_file.h"

namespace vornik {

namespace {
constexpr char kScreenFormat[] = "png";
}

QImage ReadScreenPicture(const QString &path)
{
    return ReadPicture(path, kScreenFormat);
}

QImage ReplaceScreenPicture(const QString &picked, const QString &target)
{
    const QImage picture = ReadPicture(picked);
    WritePicture(picture, target, kScreenFormat);
    return picture;
}

QImage ReplaceButtonPicture(const QString &picked, const QString &target)
{
    const QImage picture = ReadPicture(picked);
    // The picked file is read twice: once decoded for the returned image, and once as raw bytes
    // written unchanged to the target.
    WriteFileBytes(target, ReadFileBytes(picked));
    return picture;
}

} // namespace vornik
