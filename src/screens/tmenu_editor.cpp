/*
 * Lays out the menu editor as a fixed window the size of the game screen: the background fills it,
 * the five button pictures sit where MenuButtonCorner puts each index, and their load buttons form
 * a column along the right edge. Each load button runs under RunGuarded; once a JPEG file is
 * picked it replaces that button's file in the project's menu folder and the view shows what
 * ReplaceButtonPicture returns. readPictures rereads the background first, then each button from
 * top to bottom.
 */
#include "screens/tmenu_editor.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/screens/menu_layout.h"
#include "core/screens/screen_pictures.h"
#include "screens/screen_background.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vornik {

namespace {

// The button pictures are picked among JPEG files, the format their files in the project hold.
const QString kButtonFilter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");

// One row of the table MenuButtons returns: the button's file in the menu folder and the caption
// of its load button.
struct MenuButton {
    QString file;
    QString loadCaption;
};

// Top to bottom as the game's menu shows them.
std::array<MenuButton, TMenu_editor::kButtonCount> MenuButtons()
{
    namespace n = names;
    return {{
        {n::kMenuContinue, QStringLiteral("Загрузить \"Продолжить\"")},
        {n::kMenuNewGame, QStringLiteral("Загрузить \"Новая ира\"")},
        {n::kMenuSave, QStringLiteral("Загрузить \"Сохранить\"")},
        {n::kMenuLoad, QStringLiteral("Загрузить \"Загрузить\"")},
        {n::kMenuExit, QStringLiteral("Загрузить \"Выход\"")},
    }};
}

} // namespace

TMenu_editor::TMenu_editor(EditorContext &context, QWidget *mainWindow)
    : ScreenWindow(context, mainWindow)
    , m_background(new ScreenBackground(context, names::kMenuBackground, QStringLiteral("Сохранить фон как"), this))
{
    setWindowTitle(QStringLiteral("Редактор меню"));
    setFixedSize(kGameScreenSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_background);

    // The table is copied into m_buttons in order, so index 0 is the top button, and
    // MenuButtonCorner gets that same index.
    const std::array<MenuButton, kButtonCount> buttons = MenuButtons();
    int loadWidth = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button &button = m_buttons[i];
        button.file = buttons[i].file;
        button.picture = new PictureView(PictureView::Fit::OwnSize, QSize(0, 0), this);
        button.picture->move(MenuButtonCorner(int(i)));
        button.load = new QPushButton(buttons[i].loadCaption, this);
        // The widest caption sets one width for every load button, so the column has straight
        // edges.
        loadWidth = std::max(loadWidth, button.load->sizeHint().width());
        connect(button.load, &QPushButton::clicked, this,
                [this, &button] { RunGuarded(this->context().dialogs, [this, &button] { loadButton(button); }); });
    }
    // The load buttons make one column along the right edge, each beside its picture and above it
    // where a wide picture reaches that far.
    const int left = kGameScreenSize.width() - style()->pixelMetric(QStyle::PM_LayoutRightMargin) - loadWidth;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        QPushButton *load = m_buttons[i].load;
        load->setGeometry(left, MenuButtonCorner(int(i)).y(), loadWidth, load->sizeHint().height());
        // Later widgets sit above earlier ones, and button picture i + 1 is made after load button
        // i, so each load button is raised to stay above the pictures.
        load->raise();
    }
}

void TMenu_editor::readPictures()
{
    m_background->read();
    for (const Button &button : m_buttons)
        button.picture->setPicture(ReadPicture(MenuPicturePath(context().project.projectFolder, button.file)));
}

void TMenu_editor::loadButton(const Button &button)
{
    const QString picked = context().dialogs.choosePictureToOpen(kButtonFilter);
    if (picked.isEmpty())
        return;
    const QString target = MenuPicturePath(context().project.projectFolder, button.file);
    button.picture->setPicture(ReplaceButtonPicture(picked, target));
}

} // namespace vornik
