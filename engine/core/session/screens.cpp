#include "engine/core/session/screens.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/render/screen_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstdint>
#include <optional>

namespace vornik::engine {

namespace {

// The size a button takes when its picture is missing.
constexpr int kStandInWidth = 256;
constexpr int kStandInHeight = 48;
constexpr int kFrameWidth = 3;
constexpr int kLabelPixels = 20;
constexpr int kTitlePixels = 36;
// The colour of the frame around the selected menu button.
constexpr pictures::Pixel kFrameColour = pictures::Rgb(255, 210, 0);
constexpr pictures::Pixel kPanelColour = pictures::Rgb(40, 40, 48);
constexpr pictures::Pixel kBlack = pictures::Rgb(0, 0, 0);
// The keys' help along the bottom of the menu, on a dark strip below the buttons.
constexpr int kHelpPixels = 11;
constexpr int kHelpLineHeight = 13;
constexpr pictures::Pixel kHelpStrip = pictures::Rgb(0, 0, 0, 160);
const QColor kHelpColour(230, 230, 230);

const std::array<QString, kMenuButtonCount> &ButtonLabels()
{
    // The labels follow the order of MenuButton, since button indices are cast straight to it.
    static const std::array<QString, kMenuButtonCount> labels = {
        QStringLiteral("Продолжить"), QStringLiteral("Новая игра"), QStringLiteral("Сохранить"),
        QStringLiteral("Загрузить"), QStringLiteral("Выход")};
    return labels;
}

pictures::Rect buttonArea(const MenuPictures &pictures, int index)
{
    const pictures::Picture &picture = pictures.buttons[index];
    const GridPoint corner = MenuButtonPosition(static_cast<MenuButton>(index));
    return picture.isNull() ? pictures::Rect{corner.x, corner.y, kStandInWidth, kStandInHeight}
                            : pictures::Rect{corner.x, corner.y, picture.width, picture.height};
}

void drawCentred(QPainter &painter, const pictures::Rect &area, const QString &text, int pixels)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(pixels);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The middle is (width - 1) / 2, the last pixel's half: a 256 wide area centres on x + 127.
    // The baseline is lowered by half of ascent minus descent to centre the letters themselves
    // vertically.
    const QPoint baseline(area.x + (area.width - 1) / 2 - metrics.horizontalAdvance(text) / 2,
                          area.y + (area.height - 1) / 2 + (metrics.ascent() - metrics.descent()) / 2);
    DrawScreenText(painter, baseline, text, Qt::white, pixels);
}

void drawHelp(Canvas &canvas)
{
    const pictures::Rect screen = ScreenArea(canvas.frame);
    const QStringList lines = messages::controlsHelp();
    const QFontMetrics metrics(ScreenFont(canvas.painter.font(), kHelpPixels));
    // The strip is as tall as its lines plus 2 pixels: 3 lines take 41 pixels at the bottom.
    const int top = screen.height - int(lines.size()) * kHelpLineHeight - 2;
    pictures::Fill(canvas.frame, {0, top, screen.width, screen.height - top}, kHelpStrip);
    int baseline = top + metrics.ascent();
    for (const QString &line : lines) {
        DrawScreenText(canvas.painter, QPoint((screen.width - 1) / 2 - metrics.horizontalAdvance(line) / 2, baseline),
                       line, kHelpColour, kHelpPixels);
        baseline += kHelpLineHeight;
    }
}

// A frame as wide as given around the area, a pixel off it.
void frameAround(pictures::Picture &frame, const pictures::Rect &area, int width, pictures::Pixel colour)
{
    // The area grown by width + 1 on each side leaves a one-pixel gap: width 3 around 256 by 48
    // gives 264 by 56, 4 pixels up and left.
    const pictures::Rect outer{area.x - width - 1, area.y - width - 1, area.width + 2 * width + 2,
                               area.height + 2 * width + 2};
    pictures::Fill(frame, {outer.x, outer.y, outer.width, width}, colour);
    pictures::Fill(frame, {outer.x, outer.y + outer.height - width, outer.width, width}, colour);
    pictures::Fill(frame, {outer.x, outer.y, width, outer.height}, colour);
    pictures::Fill(frame, {outer.x + outer.width - width, outer.y, width, outer.height}, colour);
}

} // namespace

void DrawMenu(Canvas &canvas, const MenuPictures &pictures, int selected)
{
    const pictures::Rect screen = ScreenArea(canvas.frame);
    // Without a background picture the menu is drawn on black.
    if (pictures.background.isNull())
        pictures::Fill(canvas.frame, screen, kBlack);
    else
        pictures::DrawPicture(canvas.frame, screen, pictures.background, pictures::Scaling::Nearest);
    for (int index = 0; index < kMenuButtonCount; ++index) {
        const pictures::Rect area = buttonArea(pictures, index);
        if (pictures.buttons[index].isNull()) {
            pictures::Fill(canvas.frame, area, kPanelColour);
            drawCentred(canvas.painter, area, ButtonLabels()[index], kLabelPixels);
        } else {
            pictures::DrawPicture(canvas.frame, area, pictures.buttons[index], pictures::Scaling::Nearest);
        }
        // The frame is drawn after its button so that it lies on top; a selected index outside the
        // buttons frames none.
        if (index == selected)
            frameAround(canvas.frame, area, kFrameWidth, kFrameColour);
    }
    drawHelp(canvas);
}

std::optional<MenuButton> MenuButtonAt(const MenuPictures &pictures, GridPoint at)
{
    for (int index = 0; index < kMenuButtonCount; ++index) {
        const pictures::Rect area = buttonArea(pictures, index);
        // Right and bottom edges are outside the button; where buttons overlap, the lower index
        // wins.
        if (at.x >= area.x && at.x < area.x + area.width && at.y >= area.y && at.y < area.y + area.height)
            return static_cast<MenuButton>(index);
    }
    return std::nullopt;
}

void DrawEndScreen(Canvas &canvas, const pictures::Picture &picture, const QString &title)
{
    const pictures::Rect screen = ScreenArea(canvas.frame);
    // The title is drawn only when there is no picture.
    if (picture.isNull()) {
        pictures::Fill(canvas.frame, screen, kBlack);
        drawCentred(canvas.painter, screen, title, kTitlePixels);
    } else {
        pictures::DrawPicture(canvas.frame, screen, picture, pictures::Scaling::Nearest);
    }
}

void DrawVideoPicture(pictures::Picture &frame, const pictures::Picture &picture)
{
    pictures::Fill(frame, {0, 0, frame.width, frame.height}, kBlack);
    if (picture.isNull())
        return;
    // As wide as the screen, or as high, whichever keeps the whole picture on it.
    const std::int64_t widthAtFullHeight = std::int64_t(frame.height) * picture.width / picture.height;
    // For a 640 by 480 frame and a 320 by 200 picture, full height would need 768 wide, so the
    // width is 640 and the height 400, centred at y 40.
    const bool fullHeight = widthAtFullHeight <= frame.width;
    const int width = fullHeight ? int(widthAtFullHeight) : frame.width;
    const int height = fullHeight ? frame.height : int(std::int64_t(frame.width) * picture.height / picture.width);
    pictures::DrawPicture(frame, {(frame.width - width) / 2, (frame.height - height) / 2, width, height}, picture,
                          pictures::Scaling::Smooth);
}

} // namespace vornik::engine
