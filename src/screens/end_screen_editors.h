#pragma once

#include "screens/screen_window.h"

namespace vornik {

class ScreenBackground;

// The editor of one picture the game shows full-screen at its end: the view fills the window and
// follows its size. The two end screens differ only in their file and in how their windows sit.
class EndScreenEditor : public ScreenWindow {
    Q_OBJECT

public:
    ScreenBackground *background() const { return m_background; }

protected:
    EndScreenEditor(EditorContext &context, QWidget *toolOwner, const QString &caption, const QString &file,
                    QSize viewSize);

    void readPictures() override;

private:
    ScreenBackground *m_background;
};

// "Окно "Игра пройдена"": a resizable tool window on top of the main window.
class Tend_game : public EndScreenEditor {
    Q_OBJECT

public:
    Tend_game(EditorContext &context, QWidget *mainWindow);
};

// "Окно "Вы проиграли"": an ordinary resizable window.
class TForm8 : public EndScreenEditor {
    Q_OBJECT

public:
    explicit TForm8(EditorContext &context);
};

} // namespace vornik
