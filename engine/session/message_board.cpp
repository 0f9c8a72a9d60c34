/*
 * Keeps the on-screen messages, each with a tick countdown, and counts them down once per tick. It
 * draws at most the latest ten as lines down the top-left corner. A repeated text refreshes its
 * existing line instead of adding a second one.
 */
#include "engine/session/message_board.h"

#include "engine/render/screen_text.h"

#include <QPainter>

#include <algorithm>

namespace vornik::engine {

namespace {

constexpr int kMostLines = 10;
constexpr int kTextPixels = 14;
constexpr int kLineHeight = 18;
constexpr int kMargin = 8;
const QColor kTextColour(255, 230, 120);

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
    // Counts at or below zero are not counted down, so only a line that reaches exactly zero goes:
    // one shown with 0 ticks is removed at the next tick, and one below zero stays.
    std::erase_if(m_lines, [](const Line &line) { return line.ticksLeft == 0; });
}

void MessageBoard::draw(QPainter &painter) const
{
    // The latest lines, oldest on top.
    const int first = std::max(0, int(m_lines.size()) - kMostLines);
    int baseline = kMargin + kTextPixels;
    for (int i = first; i < int(m_lines.size()); ++i, baseline += kLineHeight)
        DrawScreenText(painter, QPoint(kMargin, baseline), m_lines[i].text, kTextColour, kTextPixels);
}

QStringList MessageBoard::shown() const
{
    QStringList texts;
    for (const Line &line : m_lines)
        texts << line.text;
    return texts;
}

} // namespace vornik::engine
