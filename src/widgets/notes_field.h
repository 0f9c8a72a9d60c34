#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace vornik {

// A multi-line field for the user's own notes, with both scroll bars and no wrapping, that gives
// its text back exactly as typed: QPlainTextEdit::toPlainText would turn every no-break space into
// a blank, which Windows-1251 holds apart.
class NotesField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesField(const QString &text, QWidget *parent = nullptr);

    // Lines ended by "\n".
    QString text() const;
    // The lines of the field; a line end after the last line adds no empty line.
    QStringList lines() const;
    void setLines(const QStringList &lines);
};

} // namespace vornik
