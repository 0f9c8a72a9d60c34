#include "engine/core/session/message_board.h"

#include "engine/core/formats/utf8.h"
#include "engine/core/render/screen_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornik::engine {

namespace {

constexpr int kMostMessages = 10;
constexpr int kTextPixels = 14;
constexpr int kLineHeight = 18;
constexpr int kMargin = 8;
constexpr pictures::Pixel kTextColour = pictures::Rgb(255, 230, 120);

// The longest start of the word, a whole letter at least, that fits the width.
std::size_t fittingStart(const Canvas &canvas, std::string_view word, int width)
{
    std::size_t fits = 0;
    for (std::size_t at = 0; at < word.size();) {
        formats::NextCodePoint(word, at);
        if (fits > 0 && ScreenTextWidth(canvas, word.substr(0, at), kTextPixels) > width)
            break;
        fits = at;
    }
    return fits;
}

// One line of the text (no line breaks in it) in lines as wide as the width, broken between words
// where it can and inside a word (such as a long path) too wide for a line of its own.
void wrapLine(const Canvas &canvas, std::string_view text, int width, std::vector<std::string> &lines)
{
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (ScreenTextWidth(canvas, longer, kTextPixels) <= width) {
            line = longer;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::exchange(line, std::string()));
        while (ScreenTextWidth(canvas, word, kTextPixels) > width) {
            const std::size_t fits = fittingStart(canvas, word, width);
            lines.emplace_back(word.substr(0, fits));
            word.remove_prefix(fits);
        }
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
}

// The text in lines as wide as the width: its own line breaks kept, long lines wrapped.
std::vector<std::string> screenLines(const Canvas &canvas, std::string_view text, int width)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        wrapLine(canvas, text.substr(at, end - at), width, lines);
        at = end + 1;
    }
    return lines;
}

} // namespace

void MessageBoard::show(const std::vector<std::string> &messages, int ticks)
{
    for (const std::string &text : messages) {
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

void MessageBoard::draw(Canvas &canvas) const
{
    // The latest messages, oldest on top.
    const int width = ScreenArea(canvas.frame).width - 2 * kMargin;
    const int first = std::max(0, int(m_lines.size()) - kMostMessages);
    int baseline = kMargin + kTextPixels;
    for (int i = first; i < int(m_lines.size()); ++i) {
        for (const std::string &line : screenLines(canvas, m_lines[std::size_t(i)].text, width)) {
            DrawScreenText(canvas, {kMargin, baseline}, line, kTextColour, kTextPixels);
            baseline += kLineHeight;
        }
    }
}

std::vector<std::string> MessageBoard::shown() const
{
    std::vector<std::string> texts;
    for (const Line &line : m_lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace vornik::engine
