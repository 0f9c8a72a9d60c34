/*
 * A tool window for an object's mask picture. open shows the target's picture and fills the two
 * side fields with its real width and height. "Применить" replaces the working picture with a
 * framed rectangle of the typed size, and "Сохранить" puts the working picture on the target, runs
 * the refresh callback given to open, and hides. A bad side throws from maskSide, and RunGuarded
 * shows the error to the user.
 */
#include "editors/tmask_editor.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/interaction/error_guard.h"
#include "core/text/integer_text.h"
#include "widgets/picture_view.h"
#include "widgets/window_placement.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

constexpr int kViewSide = 96;
constexpr int kFieldWidth = 48;
const QString kInitialSide = QStringLiteral("32");

// A side of the mask as typed in its field: a whole number from 1 to the largest side.
int maskSide(const QLineEdit *field)
{
    const int side = ParseInteger(field->text());
    // For example, 0 or kMaxSide + 1 throws.
    if (side < 1 || side > TMask_Editor::kMaxSide)
        throw VornikError(messages::maskSizeOutOfRange(side, TMask_Editor::kMaxSide));
    return side;
}

// White inside, the outermost rows and columns black; a mask one pixel wide or high is all frame.
QImage rectangleMask(int width, int height)
{
    QImage mask(width, height, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // A 4×3 mask gets a 2×1 white interior; any side of 1 or 2 leaves no interior, so the mask is
    // all black.
    if (width > 2 && height > 2)
        QPainter(&mask).fillRect(QRect(1, 1, width - 2, height - 2), Qt::white);
    return mask;
}

QLineEdit *sideField(QWidget *parent)
{
    auto *field = new QLineEdit(kInitialSide, parent);
    field->setFixedWidth(kFieldWidth);
    return field;
}

} // namespace

TMask_Editor::TMask_Editor(Dialogs &dialogs, QWidget *mainWindow)
    : QWidget(mainWindow)
    , m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
{
    MakeToolWindow(this);
    setWindowTitle(QStringLiteral("Редактор маски"));

    auto *maskGroup = new QGroupBox(QStringLiteral("Маска"), this);
    auto *maskLayout = new QHBoxLayout(maskGroup);
    m_view = new PictureView(PictureView::Fit::Centre, QSize(kViewSide, kViewSide), maskGroup);
    maskLayout->addWidget(m_view);

    auto *parameters = new QGroupBox(QStringLiteral("Параметры"), this);
    auto *parametersLayout = new QVBoxLayout(parameters);
    auto *form = new QFormLayout;
    m_widthField = sideField(parameters);
    m_heightField = sideField(parameters);
    form->addRow(QStringLiteral("Х:"), m_widthField);
    form->addRow(QStringLiteral("У:"), m_heightField);
    parametersLayout->addLayout(form);
    m_applyButton = new QPushButton(QStringLiteral("Применить"), parameters);
    parametersLayout->addWidget(m_applyButton);
    parametersLayout->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(maskGroup);
    top->addWidget(parameters);

    m_saveButton = new QPushButton(QStringLiteral("Сохранить"), this);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(m_saveButton);

    connect(m_applyButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { apply(); }); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { save(); }); });
    adjustSize();
}

void TMask_Editor::open(PictureView &target, std::function<void()> refresh)
{
    m_target = &target;
    m_refresh = std::move(refresh);
    // Any unsaved work is dropped, and the fields show the new picture's size rather than the last
    // sizes typed.
    setWorkingPicture(target.picture());
    m_widthField->setText(QString::number(m_working.width()));
    m_heightField->setText(QString::number(m_working.height()));
    if (!isVisible())
        CentreOver(this, m_mainWindow);
    show();
    raise();
    activateWindow();
}

void TMask_Editor::apply()
{
    // Both sides are checked before anything changes, so a bad height leaves the old picture
    // untouched.
    const int width = maskSide(m_widthField);
    const int height = maskSide(m_heightField);
    setWorkingPicture(rectangleMask(width, height));
}

void TMask_Editor::save()
{
    // With no target set, nothing is handed back and the callback does not run, but the window
    // still hides.
    if (m_target) {
        m_target->setPicture(m_working);
        if (m_refresh)
            m_refresh();
    }
    hide();
}

void TMask_Editor::setWorkingPicture(const QImage &picture)
{
    // The working picture and the view are always set together.
    m_working = picture;
    m_view->setPicture(m_working);
}

} // namespace vornik
