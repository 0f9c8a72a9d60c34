#pragma once

#include "engine/core/pictures/picture.h"

#include <QImage>
#include <QString>

#include <vector>

namespace vornik::engine {

class ProblemLog;

// A picture as the renderer samples it: 32-bit ARGB texels, row after row with no gaps.
class Texture {
public:
    // Texels more transparent than this are not drawn.
    static constexpr int kOpaqueAlpha = 128;
    // The rows of a column from its first texel drawn to just past its last; empty when none is.
    struct Span {
        int first = 0;
        int end = 0;
    };

    Texture() = default;
    explicit Texture(pictures::Picture picture);

    bool isNull() const { return m_picture.isNull(); }
    int width() const { return m_picture.width; }
    int height() const { return m_picture.height; }
    pictures::Pixel texel(int x, int y) const { return m_picture.pixels[std::size_t(y) * m_picture.width + x]; }
    // A figure's picture is mostly clear around it: drawing looks only between these.
    Span opaqueRows(int x) const { return m_opaqueRows[std::size_t(x)]; }

private:
    pictures::Picture m_picture;
    std::vector<Span> m_opaqueRows;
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
// A picture drawn whole (a menu picture, a weapon, a screen icon); a null picture after a report
// when it cannot be read.
pictures::Picture LoadPicture(const QString &path, ProblemLog &problems);
// The same as the toolkit's image, for what the editor's core still works on as such.
QImage LoadImage(const QString &path, ProblemLog &problems);

} // namespace vornik::engine
