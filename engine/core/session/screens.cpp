#include "engine/core/session/screens.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/render/screen_text.h"

#include <QPainter>

#include <array>
#include <optional>

namespace vornik::engine {

namespace {

// The size a button takes when its picture is missing.
constexpr QSize kStandInButton(256, 48);
constexpr int kFrameWidth = 3;
constexpr int kLabelPixels = 20;
constexpr int kTitlePixels = 36;
const QColor kFrameColour(255, 210, 0);
const QColor kPanelColour(40, 40, 48);
// The keys' help along the bottom of the menu, on a dark strip below the buttons.
constexpr int kHelpPixels = 11;
constexpr int kHelpLineHeight = 13;
const QColor kHelpStrip(0, 0, 0, 160);
const QColor kHelpColour(230, 230, 230);

const std::array<QString, kMenuButtonCount> &ButtonLabels()
{
    static const std::array<QString, kMenuButtonCount> labels = {
        QStringLiteral("Продолжить"), QStringLiteral("Новая игра"), QStringLiteral("Сохранить"),
        QStringLiteral("Загрузить"), QStringLiteral("Выход")};
    return labels;
}

QRect buttonArea(const MenuPictures &pictures, int index)
{
    const QImage &picture = pictures.buttons[index];
    const GridPoint corner = MenuButtonPosition(static_cast<MenuButton>(index));
    return QRect(QPoint(corner.x, corner.y), picture.isNull() ? kStandInButton : picture.size());
}

void drawCentred(QPainter &painter, const QRect &area, const QString &text, int pixels)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(pixels);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QPoint baseline(area.center().x() - metrics.horizontalAdvance(text) / 2,
                          area.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    DrawScreenText(painter, baseline, text, Qt::white, pixels);
}

void drawHelp(QPainter &painter, const QRect &screen)
{
    const QStringList lines = messages::controlsHelp();
    const QFontMetrics metrics(ScreenFont(painter.font(), kHelpPixels));
    const int top = screen.bottom() + 1 - int(lines.size()) * kHelpLineHeight - 2;
    painter.fillRect(QRect(screen.left(), top, screen.width(), screen.bottom() + 1 - top), kHelpStrip);
    int baseline = top + metrics.ascent();
    for (const QString &line : lines) {
        DrawScreenText(painter, QPoint(screen.center().x() - metrics.horizontalAdvance(line) / 2, baseline), line,
                       kHelpColour, kHelpPixels);
        baseline += kHelpLineHeight;
    }
}

} // namespace

void DrawMenu(QPainter &painter, const MenuPictures &pictures, int selected)
{
    const QRect screen(QPoint(0, 0), kScreenSize);
    if (pictures.background.isNull())
        painter.fillRect(screen, Qt::black);
    else
        painter.drawImage(screen, pictures.background);
    for (int index = 0; index < kMenuButtonCount; ++index) {
        const QRect area = buttonArea(pictures, index);
        if (pictures.buttons[index].isNull()) {
            painter.fillRect(area, kPanelColour);
            drawCentred(painter, area, ButtonLabels()[index], kLabelPixels);
        } else {
            painter.drawImage(area.topLeft(), pictures.buttons[index]);
        }
        if (index == selected) {
            painter.setPen(QPen(kFrameColour, kFrameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
        }
    }
    drawHelp(painter, screen);
}

std::optional<MenuButton> MenuButtonAt(const MenuPictures &pictures, GridPoint at)
{
    for (int index = 0; index < kMenuButtonCount; ++index)
        if (buttonArea(pictures, index).contains(QPoint(at.x, at.y)))
            return static_cast<MenuButton>(index);
    return std::nullopt;
}

void DrawEndScreen(QPainter &painter, const QImage &picture, const QString &title)
{
    const QRect screen(QPoint(0, 0), kScreenSize);
    if (picture.isNull()) {
        painter.fillRect(screen, Qt::black);
        drawCentred(painter, screen, title, kTitlePixels);
    } else {
        painter.drawImage(screen, picture);
    }
}

void DrawVideoPicture(QPainter &painter, const QImage &picture)
{
    const QRect screen(QPoint(0, 0), kScreenSize);
    painter.fillRect(screen, Qt::black);
    if (picture.isNull())
        return;
    const QSize shown = picture.size().scaled(kScreenSize, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPoint corner((kScreenSize.width() - shown.width()) / 2, (kScreenSize.height() - shown.height()) / 2);
    painter.drawImage(QRect(corner, shown), picture);
}

} // namespace vornik::engine
