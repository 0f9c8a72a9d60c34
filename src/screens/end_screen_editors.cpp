/*
 * Builds the two end-screen editors on one base: a window holding only a borderless
 * ScreenBackground for one menu-folder file, with a title and a starting size. Reading its
 * pictures rereads that one file.
 */
#include "screens/end_screen_editors.h"

#include "core/project/names.h"
#include "screens/screen_background.h"

#include <QVBoxLayout>

namespace vornik {

namespace {
const QString kExportCaption = QStringLiteral("Сохранить фон как...");
}

EndScreenEditor::EndScreenEditor(EditorContext &context, QWidget *toolOwner, const QString &caption,
                                 const QString &file, QSize viewSize)
    : ScreenWindow(context, toolOwner)
    , m_background(new ScreenBackground(context, file, kExportCaption, this))
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_background);
    resize(viewSize);
}

void EndScreenEditor::readPictures()
{
    m_background->read();
}

Tend_game::Tend_game(EditorContext &context, QWidget *mainWindow)
    : EndScreenEditor(context, mainWindow, QStringLiteral("Окно \"Игра пройдена\""), names::kWinScreen, QSize(640, 478))
{
}

TForm8::TForm8(EditorContext &context)
    : EndScreenEditor(context, nullptr, QStringLiteral("Окно \"Вы проиграли\""), names::kLoseScreen, QSize(800, 600))
{
}

} // namespace vornik
