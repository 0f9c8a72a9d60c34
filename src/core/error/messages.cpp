/*
 * Builds the editor's error texts. Those shared with the engine come from formats::messages, with
 * their arguments converted to UTF-8 on the way in and the result converted back. The rest are
 * literals filled with arg.
 */
#include "core/error/messages.h"

#include "core/text/formats_bridge.h"
#include "engine/core/formats/messages.h"

namespace vornik::messages {

QString notValidInteger(const QString &text)
{
    // The text is converted before the call and the result after it, so the engine side handles
    // only UTF-8.
    return TextOfUtf8(formats::messages::notValidInteger(Utf8OfText(text)));
}

QString unableToWrite(const QString &path)
{
    return TextOfUtf8(formats::messages::unableToWrite(Utf8OfText(path)));
}

QString cannotOpenFile(const QString &path, const QString &reason)
{
    return TextOfUtf8(formats::messages::cannotOpenFile(Utf8OfText(path), Utf8OfText(reason)));
}

QString cannotCreateFile(const QString &path, const QString &reason)
{
    return TextOfUtf8(formats::messages::cannotCreateFile(Utf8OfText(path), Utf8OfText(reason)));
}

QString lineTooLong()
{
    return TextOfUtf8(formats::messages::lineTooLong());
}

QString fileLoadError()
{
    return TextOfUtf8(formats::messages::fileLoadError());
}

QString invalidOutlineIndex()
{
    return TextOfUtf8(formats::messages::invalidOutlineIndex());
}

QString cannotFindFile(const QString &path)
{
    return TextOfUtf8(formats::messages::cannotFindFile(Utf8OfText(path)));
}

QString cannotFindFiles(const QStringList &paths)
{
    // Several paths make one message joined by newlines: two missing files show one heading with
    // one path per line.
    return cannotFindFile(paths.join(u'\n'));
}

QString mapLineUnread(const QString &mapName, qint64 lineNumber, const QString &lineText, const QString &reason)
{
    // The number is turned into text first, so all four placeholders are filled by one
    // multi-argument arg call, and a line text holding "%1" is not substituted again.
    return QStringLiteral("Не удалось прочитать строку %1 карты %2:\n«%3»\n%4\n"
                          "На карте только объекты до этой строки. Непрочитанные строки не потеряны: "
                          "при сохранении карты они будут записаны в файл после объектов.")
        .arg(QString::number(lineNumber), mapName, lineText, reason);
}

QString mapLineWithoutTag()
{
    return QStringLiteral("В строке нет объекта: перед координатами должны стоять вид объекта в квадратных скобках и его имя.");
}

QString mapFileUnread(const QString &mapName, const QString &reason)
{
    return QStringLiteral("Не удалось прочитать карту «%1»:\n%2\n"
                          "Карта показана пустой и не будет сохранена поверх своего файла, чтобы не потерять его.")
        .arg(mapName, reason);
}

QString mapNotSavedOverUnread(const QString &mapName, const QString &reason)
{
    return QStringLiteral("Карта «%1» не сохранена: её файл не удалось прочитать, и запись поверх него "
                          "потеряла бы карту.\n%2\n"
                          "Когда файл снова можно будет прочитать, выберите карту в списке ещё раз.")
        .arg(mapName, reason);
}

QString mapBackupFailed(const QString &mapName, const QString &reason)
{
    return QStringLiteral("Карта %1 сохранена, но резервную копию прежнего файла сделать не удалось:\n%2")
        .arg(mapName, reason);
}

QString invalidBitmap()
{
    return QStringLiteral("Bitmap image is not valid");
}

QString cannotOpenSound(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось открыть звуковой файл: %1\n%2").arg(path, reason);
}

namespace {

QString filesUnread(const QString &owner, const QStringList &failures)
{
    // The heading ends in a newline, so failures start on the next line, one per line; an empty
    // list leaves only the heading.
    return QStringLiteral("Не все файлы %1 удалось прочитать, их поля в окне очищены:\n").arg(owner)
           + failures.join(u'\n');
}

} // namespace

QString objectFilesUnread(const QStringList &failures)
{
    return filesUnread(QStringLiteral("объекта"), failures);
}

QString mapFilesUnread(const QStringList &failures)
{
    return filesUnread(QStringLiteral("карты"), failures);
}

QString soundOpenTimedOut(int seconds)
{
    return QStringLiteral("Звуковая система не ответила за %1 с.").arg(seconds);
}

QString soundNotPlayable()
{
    return TextOfUtf8(formats::messages::soundNotPlayable());
}

QString noMediaDeviceOpen()
{
    return QStringLiteral("No MCI device open");
}

QString notInCodePage(QChar character)
{
    // A QChar is one UTF-16 unit, so a character beyond the basic plane would arrive here as a
    // lone surrogate; the char32_t overload takes whole code points.
    return notInCodePage(char32_t(character.unicode()));
}

QString notInCodePage(char32_t codePoint)
{
    return TextOfUtf8(formats::messages::notInCodePage(codePoint));
}

QString maskSizeOutOfRange(int size, int largest)
{
    // Chained arg calls: largest fills %1 first, then size fills %2, so size 0 with largest 256
    // reads from 1 to 256, then 0.
    return QStringLiteral("Размер маски должен быть от 1 до %1 точек: %2").arg(largest).arg(size);
}

QString canvasSizeBelowOne(int width, int height)
{
    return QStringLiteral("Ширина и высота карты должны быть не меньше 1, а указано %1 на %2. Ничего не сохранено.")
        .arg(width)
        .arg(height);
}

QString shownMapNotCurrent(const QString &shownMap)
{
    return QStringLiteral("Окно показывает свойства карты \"%1\", но текущая карта уже другая. Ничего не изменено: "
                          "закройте окно и откройте свойства карты снова.")
        .arg(shownMap);
}

QString notWholeNumber(const QString &field, const QString &page, const QString &text)
{
    // Empty text is described as empty rather than shown as empty quotes; otherwise it is quoted
    // and placed into %3.
    const QString shown = text.isEmpty() ? QStringLiteral("оно пустое") : QStringLiteral("в нём \"%1\"").arg(text);
    // The three strings are filled in one pass, so percent signs in the user's text are not
    // substituted again.
    return QStringLiteral("Поле \"%1\" на странице \"%2\" должно содержать целое число, а %3. Ничего не сохранено.")
        .arg(field, page, shown);
}

} // namespace vornik::messages
