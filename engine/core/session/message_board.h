#pragma once

#include <string>
#include <vector>

namespace vornik::engine {

struct Canvas;

// The messages shown at the top left of the screen, each for a while, a long one in as many lines
// as it takes. A message that comes again while it shows only shows longer. Texts are UTF-8.
class MessageBoard {
public:
    static constexpr int kForever = -1;

    void show(const std::vector<std::string> &messages, int ticks);
    void tick();
    void draw(Canvas &canvas) const;
    std::vector<std::string> shown() const;

private:
    struct Line {
        std::string text;
        int ticksLeft;
    };
    std::vector<Line> m_lines;
};

} // namespace vornik::engine
