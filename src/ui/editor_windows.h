#pragma once

#include "editors/editor_services.h"
#include "ui/progress_relay.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_shell.h"

#include <QString>

#include <memory>
#include <vector>

namespace vornik {

class TMap_Editor;
struct PropertiesRequest;
class TNW;
class TLoading;
class TOptions;
class TMap_Options;
class TProgrammers;
class TMessag;
class TCreate_Game;
class TIcon_Editor;
class TMask_Editor;
class TVideo;
class ObjectEditor;
class Tend_game;
class TMenu_editor;
class TForm8;

// Owns every window of the program. They are made once, in a fixed order, and live until the
// program ends; they are shown and hidden, never destroyed on the way.
class EditorWindows {
public:
    // The windows ask and start things through the real boxes and the system shell, unless the
    // caller (a test) passes its own dialogs or shell.
    explicit EditorWindows(const QString &installFolder, Dialogs *dialogs = nullptr, Shell *shell = nullptr);
    ~EditorWindows();
    EditorWindows(const EditorWindows &) = delete;
    EditorWindows &operator=(const EditorWindows &) = delete;

    TMap_Editor &mainWindow() const { return *m_main; }
    TNW &startWindow() const { return *m_start; }
    TOptions &optionsWindow() const { return *m_options; }
    TMap_Options &mapOptionsWindow() const { return *m_mapOptions; }
    TIcon_Editor &iconEditor() const { return *m_iconEditor; }
    TMask_Editor &maskEditor() const { return *m_maskEditor; }
    TVideo &videoWindow() const { return *m_video; }
    Tend_game &winScreenEditor() const { return *m_winScreen; }
    TMenu_editor &menuEditor() const { return *m_menuEditor; }
    TForm8 &loseScreenEditor() const { return *m_loseScreen; }
    // The object editors in the order they were made, and the one of a kind (nullptr for a kind
    // whose editor does not exist yet).
    const std::vector<std::unique_ptr<ObjectEditor>> &objectEditors() const { return m_objectEditors; }
    ObjectEditor *objectEditor(const QString &kind) const;

private:
    // Adds the next object editor in the start-up order.
    template <typename Editor>
    void makeObjectEditor();
    void openObjectEditor(const PropertiesRequest &request);

    QtDialogs m_qtDialogs;
    QtShell m_qtShell;
    Dialogs &m_dialogs;
    Shell &m_shell;
    ProgressRelay m_progress;
    std::unique_ptr<TMap_Editor> m_main;
    std::unique_ptr<EditorServices> m_services;
    std::unique_ptr<TNW> m_start;
    std::unique_ptr<TLoading> m_loading;
    std::unique_ptr<TOptions> m_options;
    std::unique_ptr<TMap_Options> m_mapOptions;
    std::unique_ptr<TProgrammers> m_credits;
    std::unique_ptr<TMessag> m_information;
    std::unique_ptr<TCreate_Game> m_export;
    std::unique_ptr<TIcon_Editor> m_iconEditor;
    std::unique_ptr<TVideo> m_video;
    std::unique_ptr<TMask_Editor> m_maskEditor;
    std::unique_ptr<Tend_game> m_winScreen;
    std::unique_ptr<TMenu_editor> m_menuEditor;
    std::unique_ptr<TForm8> m_loseScreen;
    std::vector<std::unique_ptr<ObjectEditor>> m_objectEditors;
};

} // namespace vornik
