/*
 * A plain text field that reads its text from the document's raw text, so no-break spaces are
 * kept, with Qt's paragraph and line separators turned back into "\n". lines() and setLines()
 * split and join on "\n".
 */
#include "widgets/notes_field.h"

namespace vornik {

NotesField::NotesField(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString NotesField::text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QStringList NotesField::lines() const
{
    const QString all = text();
    if (all.isEmpty())
        return {};
    QStringList lines = all.split(u'\n');
    if (all.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

void NotesField::setLines(const QStringList &lines)
{
    setPlainText(lines.join(u'\n'));
}

} // namespace vornik
