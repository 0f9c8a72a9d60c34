/*
 * A tool window that paints single pixels of an icon. The zoom grid reports press, move and
 * release. press grabs the mouse and takes the colour of the left or right swatch, move paints
 * only while m_drawing is set, and release, show and hide all end the stroke. Each painted pixel
 * updates both the small preview and its grid cell. open copies the target's picture into
 * m_working, save hands m_working back and hides the window, and copy and paste keep a second
 * image inside this window.
 */
#include "editors/ticon_editor.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "editors/colour_swatch.h"
#include "editors/icon_zoom_grid.h"
#include "widgets/picture_view.h"
#include "widgets/window_placement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

// The preview is 32 pixels square and stretches the picture to fit.
constexpr int kPreviewSide = 32;
constexpr int kSaveButtonHeight = 48;

QImage blankIcon()
{
    // A white square of the grid's cell count is used at start and whenever the target is empty.
    QImage icon(IconZoomGrid::kCells, IconZoomGrid::kCells, QImage::Format_RGB32);
    icon.fill(Qt::white);
    return icon;
}

// A palette picture, a grey one or one of fewer colour bits cannot take every colour the user
// picks; such a picture is turned into 32-bit colour before its first pixel is painted, so that a
// picture handed back unpainted stays exactly as it came.
bool holdsEveryColour(const QImage &picture)
{
    const QPixelFormat format = picture.pixelFormat();
    return format.colorModel() == QPixelFormat::RGB && format.redSize() >= 8 && format.greenSize() >= 8
        && format.blueSize() >= 8;
}

} // namespace

TIcon_Editor::TIcon_Editor(Dialogs &dialogs, QWidget *mainWindow)
    : QWidget(mainWindow)
    , m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
    , m_working(blankIcon())
    , m_current(Qt::black)
    , m_grid(new IconZoomGrid(m_working, this))
{
    MakeToolWindow(this);
    setWindowTitle(QStringLiteral("Редактор иконок (32*32 макс)"));

    auto *top = new QHBoxLayout;
    top->addWidget(m_grid, 0, Qt::AlignTop);
    top->addWidget(buildSideColumn(), 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(buildButtons());

    connect(m_grid, &IconZoomGrid::pressed, this, &TIcon_Editor::press);
    connect(m_grid, &IconZoomGrid::moved, this, &TIcon_Editor::move);
    connect(m_grid, &IconZoomGrid::released, this, &TIcon_Editor::stopDrawing);
    showWorkingPicture();
    adjustSize();
}

QWidget *TIcon_Editor::buildSideColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *pictureGroup = new QGroupBox(QStringLiteral("Картинка"), column);
    auto *pictureLayout = new QHBoxLayout(pictureGroup);
    m_preview = new PictureView(PictureView::Fit::Stretch, QSize(kPreviewSide, kPreviewSide), pictureGroup);
    pictureLayout->addWidget(m_preview, 0, Qt::AlignCenter);
    layout->addWidget(pictureGroup);

    auto *coloursGroup = new QGroupBox(QStringLiteral("Цвета"), column);
    auto *coloursLayout = new QHBoxLayout(coloursGroup);
    m_leftSwatch = new ColourSwatch(Qt::black, coloursGroup);
    m_rightSwatch = new ColourSwatch(Qt::white, coloursGroup);
    coloursLayout->addWidget(m_leftSwatch);
    coloursLayout->addWidget(m_rightSwatch);
    layout->addWidget(coloursGroup);
    // Each swatch opens the colour dialog for itself; errors are shown through RunGuarded.
    for (ColourSwatch *swatch : {m_leftSwatch, m_rightSwatch})
        connect(swatch, &ColourSwatch::clicked, this,
                [this, swatch] { RunGuarded(m_dialogs, [this, swatch] { chooseColour(swatch); }); });

    auto *toolsGroup = new QGroupBox(QStringLiteral("Инструкменты"), column);
    auto *toolsLayout = new QVBoxLayout(toolsGroup);
    toolsLayout->addWidget(new QLabel(QStringLiteral("А где они =)"), toolsGroup));
    toolsLayout->addWidget(new QLabel(QStringLiteral("Пока только\n  карандаш"), toolsGroup));
    layout->addWidget(toolsGroup);
    return column;
}

QLayout *TIcon_Editor::buildButtons()
{
    m_copyButton = new QPushButton(QStringLiteral("Копировать"), this);
    m_pasteButton = new QPushButton(QStringLiteral("Вставить"), this);
    m_saveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    m_saveButton->setMinimumHeight(kSaveButtonHeight);
    QFont large = m_saveButton->font();
    large.setBold(true);
    // The save button's text is bold and 1.5 times the default point size.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    m_saveButton->setFont(large);

    connect(m_copyButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { copy(); }); });
    connect(m_pasteButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { paste(); }); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { save(); }); });

    auto *layout = new QGridLayout;
    layout->addWidget(m_copyButton, 0, 0);
    layout->addWidget(m_pasteButton, 1, 0);
    // Save spans both button rows, and column 1 takes all the extra width.
    layout->addWidget(m_saveButton, 0, 1, 2, 1);
    layout->setColumnStretch(1, 1);
    return layout;
}

void TIcon_Editor::open(PictureView &target)
{
    m_target = &target;
    // Unsaved painting from an earlier opening is replaced here, either by the target's picture or
    // by a fresh blank icon.
    m_working = target.isEmpty() ? blankIcon() : target.picture();
    showWorkingPicture();
    // The window is centred only on its first showing; a visible window stays where the user put
    // it.
    if (!isVisible())
        CentreOver(this, m_mainWindow);
    show();
    raise();
    activateWindow();
}

void TIcon_Editor::showEvent(QShowEvent *event)
{
    // A stroke still running when the window is hidden would keep the mouse grabbed, so showing or
    // hiding the window always ends it.
    stopDrawing();
    QWidget::showEvent(event);
}

void TIcon_Editor::hideEvent(QHideEvent *event)
{
    stopDrawing();
    QWidget::hideEvent(event);
}

void TIcon_Editor::press(Qt::MouseButton button, QPointF position)
{
    m_drawing = true;
    m_grid->grabMouse();
    // Any other button, such as the middle one, paints with the colour last used.
    if (button == Qt::LeftButton)
        m_current = m_leftSwatch->colour();
    else if (button == Qt::RightButton)
        m_current = m_rightSwatch->colour();
    paintAt(position);
}

void TIcon_Editor::move(QPointF position)
{
    if (m_drawing)
        paintAt(position);
}

void TIcon_Editor::stopDrawing()
{
    m_drawing = false;
    m_grid->releaseMouse();
}

void TIcon_Editor::paintAt(QPointF position)
{
    const std::optional<QPoint> cell = IconZoomGrid::cellAt(position);
    // cellAt gives no cell outside the grid, and valid rejects cells beyond a picture smaller than
    // the grid, such as cell (20,5) on a 16×16 icon.
    if (!cell || !m_working.valid(*cell))
        return;
    // A picture with alpha becomes ARGB32 so its transparency survives the conversion.
    if (!holdsEveryColour(m_working))
        m_working.convertTo(m_working.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    m_working.setPixel(*cell, m_current.rgb());
    m_preview->setPicture(m_working);
    m_grid->updateCell(*cell);
}

void TIcon_Editor::chooseColour(ColourSwatch *swatch)
{
    if (const std::optional<QColor> chosen = m_dialogs.chooseColour(swatch->colour()))
        swatch->setColour(QColor(chosen->rgb()));
}

void TIcon_Editor::showWorkingPicture()
{
    m_preview->setPicture(m_working);
    m_grid->update();
}

// A QImage is a value: painting after "Копировать" detaches the working picture from the copy.
void TIcon_Editor::copy()
{
    m_copied = m_working;
}

void TIcon_Editor::paste()
{
    // Before the first copy, paste does nothing.
    if (m_copied.isNull())
        return;
    m_working = m_copied;
    showWorkingPicture();
}

void TIcon_Editor::save()
{
    // A target deleted since open leaves the QPointer null: the painting is dropped, but the
    // window still hides.
    if (m_target)
        m_target->setPicture(m_working);
    hide();
}

} // namespace vornik
