#include "editors/tmap_options.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/map/canvas_size_text.h"
#include "core/map/map_document.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"
#include "editors/editor_layout.h"
#include "editors/media_groups.h"
#include "editors/opening_failures.h"
#include "widgets/picture_view.h"
#include "widgets/window_placement.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vornik {

namespace {

const QString kCaption = QStringLiteral("Свойства карты");
const QString kTitlePrefix = kCaption + QStringLiteral(": ");
const QString kSizeGroup = QStringLiteral("Размеры:");
const QString kWidthCaption = QStringLiteral("Ширина:");
const QString kHeightCaption = QStringLiteral("Высота:");
const QString kTrackGroup = QStringLiteral("Фоновый трек:");
const QString kFloorGroup = QStringLiteral("Текстура пола:");
const QString kCeilingGroup = QStringLiteral("Текстура потолка:");
// What the size fields show before the window is first opened.
const QString kDesignSize = QStringLiteral("4000");

QString selectedMap(const TreeList &mapList)
{
    return mapList.text(mapList.selected());
}

} // namespace

TMap_Options::TMap_Options(EditorContext &context, QWidget *mainWindow, QWidget *mapList,
                           std::unique_ptr<MediaPlayer> player)
    : QWidget(mainWindow)
    , m_context(context)
    , m_mainWindow(mainWindow)
    , m_mapList(mapList)
    // The track is staged under the map's name in a folder of this window's own, so a map named
    // like an object editor's sound ("Звук", "Ходьба") never meets that editor's staged file.
    , m_track(std::make_unique<SoundSlot>(QString(), StagingPath(context.installFolder, kCaption), std::move(player)))
{
    MakeToolWindow(this);
    setWindowTitle(kCaption);
    auto *grid = new QGridLayout(this);

    auto *sizes = new QGroupBox(kSizeGroup, this);
    auto *form = new QFormLayout(sizes);
    m_width = new QLineEdit(kDesignSize, sizes);
    m_height = new QLineEdit(kDesignSize, sizes);
    form->addRow(kWidthCaption, m_width);
    form->addRow(kHeightCaption, m_height);
    grid->addWidget(sizes, 0, 0);
    grid->addWidget(MakeSoundGroup(kTrackGroup, *m_track, m_context, kSupportedSoundsFilter, this,
                                   [this] { return checkedTracksFolder(); }),
                    0, 1);

    const PictureGroup floor = MakeTextureGroup(kFloorGroup, kTextureArea, m_context, this);
    const PictureGroup ceiling = MakeTextureGroup(kCeilingGroup, kTextureArea, m_context, this);
    m_floor = floor.view;
    m_ceiling = ceiling.view;
    grid->addWidget(floor.group, 1, 0);
    grid->addWidget(ceiling.group, 1, 1);

    auto *saveButton = new QPushButton(kSaveButton, this);
    saveButton->setMinimumHeight(32);
    grid->addWidget(saveButton, 2, 0, 1, 2);
    connect(saveButton, &QPushButton::clicked, this, [this] { RunGuarded(m_context.dialogs, [this] { save(); }); });

    adjustSize();
    setFixedSize(sizeHint());
}

TMap_Options::~TMap_Options()
{
    // A program that ends with the window open leaves no staged track behind.
    if (isVisible())
        m_track->close();
}

void TMap_Options::open()
{
    if (isVisible())
        close();
    setWindowTitle(kTitlePrefix + selectedMap(m_context.mapList));
    CentreOver(this, m_mainWindow);
    show();
    raise();
    readMap();
}

void TMap_Options::followRename(const QString &oldName, const QString &newName)
{
    if (m_shownProject != m_context.project.projectFolder || m_shownMap != oldName)
        return;
    m_shownMap = newName;
    m_track->setBaseName(newName);
    if (windowTitle() == kTitlePrefix + oldName)
        setWindowTitle(kTitlePrefix + newName);
}

void TMap_Options::readMap()
{
    if (m_mapList != nullptr)
        m_mapList->setEnabled(false);
    const OpenProject &project = m_context.project;
    m_shownProject = project.projectFolder;
    m_shownMap = project.currentMap.value_or(QString());

    // Every file is tried even when one fails. A texture that could not be read is emptied, and
    // an empty view is not written back, so a save never puts the previous map's texture here.
    OpeningFailures failures;
    failures.readPicture(*m_floor, FloorTexturePath(m_shownProject, m_shownMap), kTextureFormat);
    failures.readPicture(*m_ceiling, CeilingTexturePath(m_shownProject, m_shownMap), kTextureFormat);
    failures.clearViews();
    const QSize canvas = m_context.map.canvasSize();
    m_width->setText(QString::number(canvas.width()));
    m_height->setText(QString::number(canvas.height()));
    m_track->setBaseName(m_shownMap);
    failures.attempt([this] { m_track->open(TracksFolderPath(m_shownProject)); });
    if (!failures.messages().isEmpty())
        m_context.dialogs.showMessage(messages::mapFilesUnread(failures.messages()));
}

QString TMap_Options::checkedTracksFolder() const
{
    // The main menu's map and project commands stay available while the window is open.
    const OpenProject &project = m_context.project;
    if (project.projectFolder != m_shownProject || project.currentMap != m_shownMap)
        throw VornikError(messages::shownMapNotCurrent(m_shownMap));
    return TracksFolderPath(m_shownProject);
}

void TMap_Options::save()
{
    const QString tracksFolder = checkedTracksFolder();
    // The size fields show the canvas, so they count only when the selected entry is the map on it.
    const bool sizeApplies = selectedMap(m_context.mapList) == m_shownMap;
    // Checked before anything is written: a refused size leaves the files and the canvas as they were.
    const QSize size = sizeApplies ? CanvasSizeOf(m_width->text(), m_height->text()) : QSize();

    m_track->rewind();
    m_track->commit(tracksFolder);
    if (!m_floor->isEmpty())
        WritePicture(m_floor->picture(), FloorTexturePath(m_shownProject, m_shownMap), kTextureFormat);
    if (!m_ceiling->isEmpty())
        WritePicture(m_ceiling->picture(), CeilingTexturePath(m_shownProject, m_shownMap), kTextureFormat);
    // The map file takes the size with the next map save; until then the map counts as changed,
    // so a size set and never saved is not lost without a question.
    if (sizeApplies)
        m_context.map.resizeCanvas(size);
}

void TMap_Options::closeEvent(QCloseEvent *event)
{
    if (m_mapList != nullptr)
        m_mapList->setEnabled(true);
    m_track->close();
    QWidget::closeEvent(event);
}

} // namespace vornik
