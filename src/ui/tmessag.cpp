/*
 * Builds a parentless, always-on-top tool window with fixed bold white lines and a clickable site
 * link, and decides during construction whether to show itself. The decision reads an integer from
 * the start ini file under the install folder. Clicking the link passes the site address to the
 * shell. "Понял" writes the checkbox back to the same section and key, then hides the window; it
 * runs through RunGuarded, so a failure is reported by the dialogs.
 */
#include "ui/tmessag.h"

#include "core/ini/ini_file.h"
#include "core/interaction/shell.h"
#include "core/project/own_files.h"
#include "core/interaction/error_guard.h"
#include "ui/link_label.h"
#include "ui/site_addresses.h"
#include "widgets/window_placement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

// Section and key of the start ini file that hold the show-at-start flag; any nonzero integer
// means show.
const QString kSection = QStringLiteral("OnStrat");
const QString kKey = QStringLiteral("Info");
// One pixel height shared by every label and by the link, so the rows of text match.
constexpr int kTextPixelHeight = 19;

// Sets a pixel size rather than a point size, so the text height is a fixed number of pixels;
// colouring WindowText in the label's own palette turns only the text white.
QLabel *whiteBoldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPixelSize(kTextPixelHeight);
    label->setFont(bold);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}

} // namespace

TMessag::TMessag(const QString &installFolder, Dialogs &dialogs, Shell &shell, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_installFolder(installFolder)
    , m_dialogs(dialogs)
    , m_shell(shell)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Полезная информация "));
    // Without autoFillBackground the Window colour set below would not be painted, and the white
    // text would sit on the default background.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x0a, 0x24, 0x6a));
    setPalette(colours);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(whiteBoldLabel(QStringLiteral("Конструктор полностью бесплатен!"), this));
    auto *siteRow = new QHBoxLayout;
    siteRow->addWidget(whiteBoldLabel(QStringLiteral("Официальный сайт проекта:"), this));
    auto *link = new LinkLabel(site::kSiteName, kTextPixelHeight, true, this);
    QPalette linkColours = link->palette();
    linkColours.setColor(QPalette::WindowText, QColor(0xc8, 0xdc, 0xff));
    link->setPalette(linkColours);
    siteRow->addWidget(link);
    siteRow->addStretch();
    layout->addLayout(siteRow);
    // Each of the three lines is its own centred label, and the leading spaces in the strings are
    // kept as written.
    for (const QString &line : {QStringLiteral("Для обновления в целях Вашей"), QStringLiteral("  безопастности используйте"),
                                QStringLiteral("       оффициальный сайт!")}) {
        QLabel *label = whiteBoldLabel(line, this);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    auto *understoodButton = new QPushButton(QStringLiteral("Понял"), this);
    layout->addWidget(understoodButton);
    m_showAtStart = new QCheckBox(QStringLiteral("Показывать это окно при старте конструктора"), this);
    // The box starts ticked whatever is stored, so pressing "Понял" without unticking it writes 1.
    m_showAtStart->setChecked(true);
    QPalette boxColours = m_showAtStart->palette();
    boxColours.setColor(QPalette::WindowText, Qt::white);
    m_showAtStart->setPalette(boxColours);
    layout->addWidget(m_showAtStart);

    connect(link, &LinkLabel::clicked, this, [this] { m_shell.openAddress(site::kSiteAddress); });
    connect(understoodButton, &QPushButton::clicked, this, [this] { RunGuarded(m_dialogs, [this] { understood(); }); });

    // Sizing comes before centring so that CentreOver works with the final size.
    adjustSize();
    CentreOver(this, m_mainWindow);
    // A missing key reads as 0 (see wantedAtStart), so with no stored value the window stays
    // hidden.
    if (wantedAtStart())
        show();
}

QString TMessag::startIniPath() const
{
    return StartIniPath(m_installFolder);
}

bool TMessag::wantedAtStart() const
{
    return IniFile(startIniPath()).readInteger(kSection, kKey, 0) != 0;
}

void TMessag::understood()
{
    // Hides rather than closes, so the same widget can be shown again later.
    IniFile(startIniPath()).writeInteger(kSection, kKey, m_showAtStart->isChecked() ? 1 : 0);
    hide();
}

} // namespace vornik
