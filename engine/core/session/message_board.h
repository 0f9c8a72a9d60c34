#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace vornik::engine {

// The messages shown at the top left of the screen, each for a while, a long one in as many lines
// as it takes. A message that comes again while it shows only shows longer.
class MessageBoard {
public:
    static constexpr int kForever = -1;

    void show(const QStringList &messages, int ticks);
    void tick();
    void draw(QPainter &painter) const;
    QStringList shown() const;

private:
    struct Line {
        QString text;
        int ticksLeft;
    };
    std::vector<Line> m_lines;
};

} // namespace vornik::engine
