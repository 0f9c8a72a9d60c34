#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace vornik::engine {

class ProblemLog;

// A picture as the renderer samples it: 32-bit ARGB texels, row after row with no gaps.
class Texture {
public:
    Texture() = default;
    explicit Texture(const QImage &picture);

    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QRgb texel(int x, int y) const { return m_texels[y * width() + x]; }

private:
    QImage m_image;
    const QRgb *m_texels = nullptr;
};

// What stands in for a picture that could not be read: a magenta and black checker no one takes
// for part of the game.
Texture MissingTexture();

// Reads a picture by what its bytes hold. A missing, unreadable or too large file is reported and
// gives the missing texture.
Texture LoadTexture(const QString &path, ProblemLog &problems);
// Every frame of a GIF, each the whole picture as it shows at that step; one missing texture when
// the file cannot be read.
std::vector<Texture> LoadAnimation(const QString &path, ProblemLog &problems);
// A picture drawn whole (a menu picture, a weapon, a screen icon); a null image after a report
// when it cannot be read.
QImage LoadPicture(const QString &path, ProblemLog &problems);

} // namespace vornik::engine
