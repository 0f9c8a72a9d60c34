#include "engine/core/session/message_board.h"

#include "engine/core/render/screen_size.h"
#include "engine/core/render/screen_text.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vornik::engine {

namespace {

constexpr int kMostMessages = 10;
constexpr int kTextPixels = 14;
constexpr int kLineHeight = 18;
constexpr int kMargin = 8;
const QColor kTextColour(255, 230, 120);

// The text in lines as wide as the screen between its margins, broken between words where it can
// and anywhere in a long path.
QStringList screenLines(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kScreenWidth - 2 * kMargin);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

void MessageBoard::show(const QStringList &messages, int ticks)
{
    for (const QString &text : messages) {
        const auto same = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &line) { return line.text == text; });
        if (same != m_lines.end())
            same->ticksLeft = ticks == kForever || same->ticksLeft == kForever ? kForever : std::max(same->ticksLeft, ticks);
        else
            m_lines.push_back({text, ticks});
    }
}

void MessageBoard::tick()
{
    for (Line &line : m_lines)
        if (line.ticksLeft > 0)
            --line.ticksLeft;
    std::erase_if(m_lines, [](const Line &line) { return line.ticksLeft == 0; });
}

void MessageBoard::draw(QPainter &painter) const
{
    // The latest messages, oldest on top.
    const QFont font = ScreenFont(painter.font(), kTextPixels);
    const int first = std::max(0, int(m_lines.size()) - kMostMessages);
    int baseline = kMargin + kTextPixels;
    for (int i = first; i < int(m_lines.size()); ++i) {
        for (const QString &line : screenLines(m_lines[i].text, font)) {
            DrawScreenText(painter, QPoint(kMargin, baseline), line, kTextColour, kTextPixels);
            baseline += kLineHeight;
        }
    }
}

QStringList MessageBoard::shown() const
{
    QStringList texts;
    for (const Line &line : m_lines)
        texts << line.text;
    return texts;
}

} // namespace vornik::engine
