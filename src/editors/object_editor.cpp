/*
 * Builds and runs the window shared by every object kind. The constructor lays out the icon, mask,
 * notes and save button, plus whichever sound, settings, texture and kind-media groups the
 * EditorLayout asks for. openObject closes what was shown, shows the window and reads the current
 * object's files into the controls, with the object tree disabled until closeObject enables it
 * again. save runs the kind's check, writes the notes, pictures, kind files and settings, commits
 * the sound and refreshes the placed icons. The sound slot and kind media share one staging
 * folder, and closeMedia closes both.
 */
#include "editors/object_editor.h"

#include "core/catalogue/kind_tag.h"
#include "core/error/messages.h"
#include "core/ini/ini_file.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/interaction/progress_hiding.h"
#include "core/map/canvas_controller.h"
#include "core/media/sound_slot.h"
#include "core/objects/kind_settings.h"
#include "core/objects/mask_measure.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/editor_services.h"
#include "editors/kind_media.h"
#include "editors/media_groups.h"
#include "editors/opening_failures.h"
#include "editors/settings_block.h"
#include "widgets/notes_field.h"
#include "widgets/picture_view.h"
#include "widgets/window_placement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

const QString kMaskGroup = QStringLiteral("Маска (для определения столкновений):");
const QString kNotesGroup = QStringLiteral("Личный блокнот:");
// The mask texts, as captions before the first opening and as the start of each text after it.
const std::array<QString, 4> kMaskCaptions = {QStringLiteral("Ширина:"), QStringLiteral("Высота:"),
                                              QStringLiteral("Середина Х:"), QStringLiteral("Середина У:")};
constexpr QSize kMaskArea(64, 64);

} // namespace

ObjectEditor::ObjectEditor(EditorServices &services, EditorLayout layout, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_layout(std::move(layout))
    , m_stagingFolder(StagingPath(services.context.installFolder, m_layout.kind))
{
    MakeToolWindow(this);
    setWindowTitle(m_layout.caption);

    auto *grid = new QGridLayout(this);
    // The icon and mask groups are built first but placed later, because their place depends on
    // whether the kind media offers a page for them.
    QWidget *iconGroup = buildIconGroup();
    QWidget *maskGroup = buildMaskGroup();

    auto *column = new QVBoxLayout;
    if (!m_layout.soundGroup.isEmpty())
        column->addWidget(buildSoundGroup());
    const std::span<const SettingField> fields = KindSettings(m_layout.kind);
    if (!m_layout.settingsGroup.isEmpty()) {
        m_settings = new SettingsBlock(m_layout.settingsGroup, fields, this);
        column->addWidget(m_settings);
    }
    column->addStretch();
    auto *mediaColumn = new QVBoxLayout;
    if (!m_layout.textureGroup.isEmpty())
        mediaColumn->addWidget(buildTextureGroup());
    if (m_layout.media) {
        m_media = m_layout.media(m_services, m_stagingFolder);
        for (QWidget *group : m_media->makeGroups(this))
            mediaColumn->addWidget(group);
    }
    // With no texture or media groups, the controls column spans both grid columns; if the kind
    // has neither a sound group nor settings, the media column spans them instead; otherwise media
    // sits on the left and the controls on the right.
    if (mediaColumn->isEmpty()) {
        // The unused layout has no parent yet, so it would leak if it were not deleted here.
        delete mediaColumn;
        grid->addLayout(column, 1, 0, 1, 2);
    } else if (m_layout.soundGroup.isEmpty() && m_settings == nullptr) {
        // A kind whose controls all come with its own media (the player) gives them the full width.
        delete column;
        grid->addLayout(mediaColumn, 1, 0, 1, 2);
    } else {
        mediaColumn->addStretch();
        grid->addLayout(mediaColumn, 1, 0);
        grid->addLayout(column, 1, 1);
    }

    QWidget *notesGroup = buildNotesGroup();
    // A page from the kind media takes the icon and mask at its top and the notes at its bottom
    // with stretch 1, instead of grid rows 0 and 2.
    if (QBoxLayout *page = m_media ? m_media->frameGroupsPage() : nullptr) {
        auto *pictures = new QHBoxLayout;
        pictures->addWidget(iconGroup, 0, Qt::AlignTop);
        pictures->addWidget(maskGroup, 0, Qt::AlignTop);
        pictures->addStretch();
        page->insertLayout(0, pictures);
        page->addWidget(notesGroup, 1);
    } else {
        grid->addWidget(iconGroup, 0, 0);
        grid->addWidget(maskGroup, 0, 1);
        grid->addWidget(notesGroup, 2, 0, 1, 2);
        // Row 2 holds the notes, so extra height from resizing goes to them.
        grid->setRowStretch(2, 1);
    }

    auto *saveButton = new QPushButton(kSaveButton, this);
    saveButton->setMinimumHeight(32);
    grid->addWidget(saveButton, 3, 0, 1, 2);
    // save runs behind the guard, so a refusal or a write error is shown as a message and the
    // window stays open.
    connect(saveButton, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });

    adjustSize();
    // A fixed editor is locked at the size adjustSize has just computed.
    if (!m_layout.resizable)
        setFixedSize(sizeHint());
}

ObjectEditor::~ObjectEditor()
{
    // A program that ends with the window open leaves no staged file behind.
    if (isVisible())
        closeMedia();
}

QWidget *ObjectEditor::buildIconGroup()
{
    const PictureGroup made = MakeIconGroup(m_layout.iconGroup, m_services.context, m_services.editIcon, this);
    m_iconView = made.view;
    return made.group;
}

QWidget *ObjectEditor::buildMaskGroup()
{
    auto *group = new QGroupBox(kMaskGroup, this);
    auto *layout = new QGridLayout(group);
    m_maskView = new PictureView(PictureView::Fit::Centre, kMaskArea, group);
    layout->addWidget(m_maskView, 0, 0, 4, 1, Qt::AlignTop);
    for (std::size_t i = 0; i < m_maskTexts.size(); ++i) {
        // Each label starts as its bare caption; rebuildMaskInformation later appends the measured
        // number.
        m_maskTexts[i] = new QLabel(kMaskCaptions[i], group);
        m_maskTexts[i]->setMinimumWidth(110);
        layout->addWidget(m_maskTexts[i], int(i), 1);
    }
    auto *buttons = new QHBoxLayout;
    auto *load = new QPushButton(kLoadButton, group);
    auto *change = new QPushButton(kChangeButton, group);
    buttons->addWidget(load);
    buttons->addWidget(change);
    layout->addLayout(buttons, 4, 0, 1, 2);
    // Both a new picture and a double-click on the mask view rebuild the four texts.
    connect(m_maskView, &PictureView::pictureChanged, this, &ObjectEditor::rebuildMaskInformation);
    connect(m_maskView, &PictureView::doubleClicked, this, &ObjectEditor::rebuildMaskInformation);
    connect(load, &QPushButton::clicked, this, [this] { guarded([this] { LoadChosenPicture(m_services.context, *m_maskView, kBitmapFilter); }); });
    // The mask editor gets a refresh callback, so the texts follow the edits made there.
    connect(change, &QPushButton::clicked, this, [this] {
        if (m_services.editMask)
            m_services.editMask(*m_maskView, [this] { rebuildMaskInformation(); });
    });
    return group;
}

QWidget *ObjectEditor::buildNotesGroup()
{
    auto *group = new QGroupBox(kNotesGroup, this);
    auto *layout = new QVBoxLayout(group);
    m_notes = new NotesField(m_layout.notesText, group);
    // A positive notesHeight fixes the notes' height; otherwise they get at least 90 pixels and
    // may grow.
    if (m_layout.notesHeight > 0)
        m_notes->setFixedHeight(m_layout.notesHeight);
    else
        m_notes->setMinimumHeight(90);
    layout->addWidget(m_notes);
    return group;
}

QWidget *ObjectEditor::buildTextureGroup()
{
    const PictureGroup made = MakeTextureGroup(m_layout.textureGroup, kTextureArea, m_services.context, this);
    m_textureView = made.view;
    return made.group;
}

QWidget *ObjectEditor::buildSoundGroup()
{
    // Only kinds with a sound group get a SoundSlot, so m_sound is null for the others and every
    // later use checks it.
    m_sound = std::make_unique<SoundSlot>(names::kSoundSlot, m_stagingFolder, m_services.makePlayer());
    return MakeSoundGroup(m_layout.soundGroup, *m_sound, m_services.context, m_layout.soundFilter, this,
                          [this] { return objectFolder(); });
}

void ObjectEditor::guarded(const std::function<void()> &handler)
{
    RunGuarded(m_services.context.dialogs, handler);
}

QString ObjectEditor::objectFile(const QString &name) const
{
    return JoinPath(objectFolder(), name);
}

QStringList ObjectEditor::maskInformation() const
{
    QStringList texts;
    for (const QLabel *label : m_maskTexts)
        texts << label->text();
    return texts;
}

void ObjectEditor::rebuildMaskInformation()
{
    const MaskMeasure measure = MeasureMask(m_maskView->picture());
    // The values follow the order of kMaskCaptions, so a measured width of 40 makes the first text
    // "Ширина: 40".
    const std::array<int, 4> values = {measure.width, measure.height, measure.middleX, measure.middleY};
    for (std::size_t i = 0; i < m_maskTexts.size(); ++i)
        m_maskTexts[i]->setText(kMaskCaptions[i] + QLatin1Char(' ') + QString::number(values[i]));
}

void ObjectEditor::openObject(const QString &title)
{
    // A name that could lead out of the project is refused here, before the window shows or
    // anything of the object shown before is given up.
    const OpenProject &project = m_services.context.project;
    const QString folder = ObjectFolderPath(project.projectFolder, project.currentObjectName);
    if (isVisible())
        close();
    if (m_layout.centredOnDesktop)
        CentreOnScreen(this);
    else
        CentreOver(this, m_services.mainWindow);
    show();
    raise();
    readObject(folder);
    setWindowTitle(title);
}

void ObjectEditor::readObject(const QString &folder)
{
    // The tree stays disabled until closeObject enables it.
    if (m_services.objectTree != nullptr)
        m_services.objectTree->setEnabled(false);
    EditorContext &context = m_services.context;
    // m_shownObject is the name that save() later passes to the canvas refresh.
    m_shownObject = context.project.currentObjectName;
    m_shownFolder = folder;
    // Every file is tried even when one fails, and a control whose file could not be read is
    // emptied, so the window never shows (and a save never writes) another object's data.
    OpeningFailures failures;
    {
        ShowProgress(context.progress, m_layout.openingText);
        ProgressHiding hiding(context.progress);
        failures.attempt([this] { m_notes->setLines(ReadTextLines(objectFile(names::kObjectNotes))); },
                         [this] { m_notes->clear(); });
        if (m_textureView != nullptr)
            failures.readPicture(*m_textureView, objectFile(names::kObjectTexture), kTextureFormat);
        failures.readPicture(*m_iconView, objectFile(names::kObjectIcon));
        failures.readPicture(*m_maskView, objectFile(names::kObjectMask));
        failures.clearViews();
        // The settings file is opened even without a settings block, because the kind media reads
        // its keys from it too.
        const IniFile settings(objectFile(names::kObjectSettings));
        if (m_settings != nullptr)
            m_settings->read(settings);
        if (m_media)
            failures.attempt([&] { m_media->read(objectFolder(), settings); }, [this] { m_media->clear(); });
        // Rebuilt after the mask read, whether it succeeded or the view was emptied, so the texts
        // describe the mask now shown.
        rebuildMaskInformation();
        if (m_sound)
            failures.attempt([this] { m_sound->open(objectFolder()); });
    }
    // The failures are gathered and shown in one message after the progress scope has ended.
    if (!failures.messages().isEmpty())
        context.dialogs.showMessage(messages::objectFilesUnread(failures.messages()));
}

void ObjectEditor::save()
{
    EditorContext &context = m_services.context;
    ShowProgress(context.progress, m_layout.savingText);
    try {
        // The kind's check runs first, so a save the kind refuses leaves every file as it was.
        if (m_media)
            m_media->check();
        WriteTextLines(objectFile(names::kObjectNotes), m_notes->lines());
        if (m_sound)
            m_sound->rewind();
        if (m_media)
            m_media->rewind();
        // A picture that could not be read at opening is not written: the file keeps what it holds.
        if (!m_iconView->isEmpty())
            WritePicture(m_iconView->picture(), objectFile(names::kObjectIcon), "BMP");
        if (!m_maskView->isEmpty())
            WritePicture(m_maskView->picture(), objectFile(names::kObjectMask), "BMP");
        if (m_textureView != nullptr && !m_textureView->isEmpty())
            WritePicture(m_textureView->picture(), objectFile(names::kObjectTexture), kTextureFormat);
        if (m_media)
            m_media->writeFiles(objectFolder());
        const IniFile settings(objectFile(names::kObjectSettings));
        WriteMaskSection(settings, MeasureMask(m_maskView->picture()));
        if (m_settings != nullptr)
            m_settings->write(settings);
        if (m_media)
            m_media->writeSettings(settings);
        // The sound is committed last, so an exception in any earlier write leaves it uncommitted.
        if (m_sound)
            m_sound->commit(objectFolder());
    } catch (...) {
        // On any failure the banner is hidden and the error is passed on to the guard around save.
        context.progress.hide();
        throw;
    }
    // A kind with a finishing text keeps the banner up with it while the placed icons are
    // refreshed; the refresh hides it.
    if (m_layout.finishingText.isEmpty())
        context.progress.hide();
    else
        context.progress.setText(m_layout.finishingText);
    // Reached only on success: the placed icons of this object are refreshed using the kind's
    // prefix and the name kept at opening.
    context.canvas.refreshPlacedIcons(context, KindPrefix(m_layout.kind), m_shownObject);
}

void ObjectEditor::closeEvent(QCloseEvent *event)
{
    // However the window is closed, the media are released and the tree is enabled before Qt
    // closes the window.
    closeObject();
    QWidget::closeEvent(event);
}

void ObjectEditor::closeMedia()
{
    if (m_sound)
        m_sound->close();
    if (m_media)
        m_media->close();
}

void ObjectEditor::closeObject()
{
    closeMedia();
    if (m_services.objectTree != nullptr)
        m_services.objectTree->setEnabled(true);
}

} // namespace vornik
