/*
 * Builds every window of the editor in one fixed order, keeps each for the object's lifetime and
 * wires the main window's Windows callbacks to open them. The main window is made first because
 * the services record, the start window and every other window take its context or use it as
 * parent. Object editors live in a vector and are found by kind with a linear search, so a
 * properties request for a kind with no editor does nothing. Dialogs and shell come from the
 * caller when given, otherwise from the Qt members owned here.
 */
#include "ui/editor_windows.h"

#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kinds.h"
#include "core/media/qt_media_player.h"
#include "editors/enemy_editor.h"
#include "editors/light_zone_editors.h"
#include "editors/media_editors.h"
#include "editors/pickup_editors.h"
#include "editors/player_editor.h"
#include "editors/ticon_editor.h"
#include "editors/tmap_options.h"
#include "editors/tmask_editor.h"
#include "editors/tvideo.h"
#include "editors/wall_door_editors.h"
#include "screens/end_screen_editors.h"
#include "screens/tmenu_editor.h"
#include "ui/tcreate_game.h"
#include "ui/tloading.h"
#include "ui/tmap_editor.h"
#include "ui/tmessag.h"
#include "ui/tnw.h"
#include "ui/toptions.h"
#include "ui/tprogrammers.h"
#include "ui/tree_list_view.h"

namespace vornik {

EditorWindows::EditorWindows(const QString &installFolder, Dialogs *dialogs, Shell *shell)
    : m_dialogs(dialogs != nullptr ? *dialogs : m_qtDialogs)
    , m_shell(shell != nullptr ? *shell : m_qtShell)
{
    m_main = std::make_unique<TMap_Editor>(installFolder, m_dialogs, m_progress, m_shell);
    // The real dialogs can only be parented to the main window once it exists, so this happens
    // here rather than in the initialiser.
    m_qtDialogs.setParent(m_main.get());
    m_main->show();
    m_services = std::make_unique<EditorServices>(EditorServices{
        .context = m_main->context(),
        .mainWindow = m_main.get(),
        .objectTree = m_main->objectTreeView(),
        // The icon and mask editors are made later in the order; they are looked up when used.
        .editIcon = [this](PictureView &icon) { m_iconEditor->open(icon); },
        .editMask = [this](PictureView &mask, std::function<void()> refresh) { m_maskEditor->open(mask, std::move(refresh)); },
        .makePlayer = [] { return std::unique_ptr<MediaPlayer>(std::make_unique<QtMediaPlayer>()); },
    });

    m_start = std::make_unique<TNW>(*m_main);
    m_start->show();

    m_iconEditor = std::make_unique<TIcon_Editor>(m_dialogs, m_main.get());
    m_video = std::make_unique<TVideo>(m_main.get());
    // The video window is made after the services record, so it is filled in here, before the
    // first object editor is created.
    m_services->videoWindow = m_video.get();

    m_loading = std::make_unique<TLoading>();
    // From here on, progress reported through the relay the main window was given goes to the
    // loading window.
    m_progress.setTarget(m_loading.get());
    makeObjectEditor<TP_Player>();

    m_options = std::make_unique<TOptions>(m_main->context(), m_main.get());
    m_mapOptions = std::make_unique<TMap_Options>(m_main->context(), m_main.get(), m_main->mapListView(),
                                                  m_services->makePlayer());
    makeObjectEditor<TP_Health>();
    m_maskEditor = std::make_unique<TMask_Editor>(m_dialogs, m_main.get());
    m_credits = std::make_unique<TProgrammers>(m_shell, m_main.get());
    makeObjectEditor<TP_Karta>();
    makeObjectEditor<TP_Weapon>();
    makeObjectEditor<TP_Patron>();
    makeObjectEditor<TP_Brona>();
    makeObjectEditor<TP_Vrag>();
    makeObjectEditor<TP_Wall>();
    makeObjectEditor<TP_Door>();
    makeObjectEditor<TP_Light>();
    makeObjectEditor<TP_Zone>();
    makeObjectEditor<TP_Video>();
    makeObjectEditor<TP_Audio>();
    m_winScreen = std::make_unique<Tend_game>(m_main->context(), m_main.get());
    m_menuEditor = std::make_unique<TMenu_editor>(m_main->context(), m_main.get());
    m_information = std::make_unique<TMessag>(installFolder, m_dialogs, m_shell, m_main.get());
    m_export = std::make_unique<TCreate_Game>(m_main->context(), m_main.get());
    m_loseScreen = std::make_unique<TForm8>(m_main->context());

    TMap_Editor::Windows &windows = m_main->windows();
    windows.showStartWindow = [this] {
        m_start->show();
        m_start->raise();
    };
    windows.closeStartWindow = [this] {
        // Closing only a visible start window makes the callback do nothing when it is already
        // hidden.
        if (m_start->isVisible())
            m_start->close();
    };
    windows.showOptions = [this] { m_options->open(); };
    windows.showMapProperties = [this] { m_mapOptions->open(); };
    windows.currentMapRenamed = [this](const QString &oldName, const QString &newName) {
        m_mapOptions->followRename(oldName, newName);
    };
    windows.showExport = [this] { m_export->open(); };
    windows.showCredits = [this] { m_credits->open(); };
    windows.showMenuEditor = [this] { m_menuEditor->open(); };
    windows.showWinScreen = [this] { m_winScreen->open(); };
    windows.showLoseScreen = [this] { m_loseScreen->open(); };
    windows.showObjectEditor = [this](const PropertiesRequest &request) { openObjectEditor(request); };
}

EditorWindows::~EditorWindows() = default;

template <typename Editor>
void EditorWindows::makeObjectEditor()
{
    // Each editor gets the shared services record and the main window as parent; the vector keeps
    // the call order.
    m_objectEditors.push_back(std::make_unique<Editor>(*m_services, m_main.get()));
}

ObjectEditor *EditorWindows::objectEditor(const QString &kind) const
{
    // Returns the first editor whose kind matches, searching in creation order.
    for (const std::unique_ptr<ObjectEditor> &editor : m_objectEditors)
        if (editor->kind() == kind)
            return editor.get();
    return nullptr;
}

void EditorWindows::openObjectEditor(const PropertiesRequest &request)
{
    // request.kind is dereferenced without a check, so it must point to a kind entry; a kind with
    // no editor is ignored.
    if (ObjectEditor *editor = objectEditor(request.kind->kind))
        editor->openObject(request.title);
}

} // namespace vornik
