#pragma once

#include "core/interaction/dialogs.h"

#include <QPointer>

class QWidget;

namespace vornik {

// Dialogs answered by real boxes over the parent window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr);
    // The window the boxes appear over when none of the program's windows is active.
    void setParent(QWidget *parent) { m_parent = parent; }

    bool askYesNo(const QString &text) override;
    QString inputText(const QString &title, const QString &prompt, const QString &defaultText) override;
    QString chooseOpenFile(const QString &filter) override;
    QString chooseSaveFile(const QString &filter) override;
    QString choosePictureToOpen(const QString &filter) override;
    QString choosePictureSaveName(const QString &filter, const QImage &picture) override;
    std::optional<QColor> chooseColour(const QColor &initial) override;
    void showMessage(const QString &text) override;

private:
    // The active window, so that a box asked for by a window that stays on top (the start window,
    // the options) appears over it and not behind it.
    QWidget *owner() const;

    QWidget *m_parent;
    // The window last found active, for the moments when none is.
    mutable QPointer<QWidget> m_lastActive;
    // The folder of the file last chosen in a file choice (a project, a sound, a clip), where the
    // next one starts; empty until then, when they start in the user's documents.
    QString m_lastFolder;
};

// "Описание|*.a;*.b|Другое|*.c" in Qt's own filter form: "Описание (*.a *.b);;Другое (*.c)".
QString QtFileFilter(const QString &filter);

} // namespace vornik
