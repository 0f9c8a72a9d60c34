#pragma once

#include "screens/screen_window.h"

#include <array>

class QPushButton;

namespace vornik {

class PictureView;
class ScreenBackground;

// "Редактор меню": the game's main menu as a 640 by 480 screen, its background and its five
// button pictures, each replaced in the project as soon as a new one is picked.
class TMenu_editor : public ScreenWindow {
    Q_OBJECT

public:
    static constexpr int kButtonCount = 5;

    TMenu_editor(EditorContext &context, QWidget *mainWindow);

    ScreenBackground *background() const { return m_background; }
    // The buttons from "Продолжить" at the top to "Выход" at the bottom.
    PictureView *buttonPicture(int index) const { return m_buttons.at(static_cast<std::size_t>(index)).picture; }
    QPushButton *buttonLoad(int index) const { return m_buttons.at(static_cast<std::size_t>(index)).load; }

protected:
    void readPictures() override;

private:
    struct Button {
        QString file;
        PictureView *picture = nullptr;
        QPushButton *load = nullptr;
    };

    void loadButton(const Button &button);

    ScreenBackground *m_background;
    std::array<Button, kButtonCount> m_buttons;
};

} // namespace vornik
