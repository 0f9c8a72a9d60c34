/*
 * Builds file-dialog filters from a fixed table of picture formats, keeping only the formats the
 * installed Qt image plugins report. Entries flattens each kept format into its description
 * followed by its patterns, so the list alternates name and pattern, and the filters join it with
 * '|'. The open filter starts with one entry that combines every readable pattern, then an
 * all-files entry.
 */
#include "editors/texture_formats.h"

#include <QImageReader>
#include <QImageWriter>
#include <QStringList>


namespace vornik {

namespace {

struct PictureFormat {
    const char *qtName;
    const char *description;
    const char *patterns;
};

// In the order the choices list them.
constexpr PictureFormat kFormats[] = {
    {"jpeg", "JPEG Bitmap (JPG)", "*.jpg;*.jpeg"},
    {"gif", "CompuServe Bitmap (GIF)", "*.gif"},
    {"tiff", "TIFF Bitmap (TIF)", "*.tif;*.tiff"},
    {"png", "Portable Network Graphics (PNG)", "*.png"},
    {"bmp", "Windows Bitmap (BMP)", "*.bmp"},
    {"tga", "Targa Bitmap (TGA)", "*.tga"},
    {"ppm", "Portable PixMap (PPM)", "*.ppm"},
    {"pgm", "Portable GreyMap (PGM)", "*.pgm"},
    {"pbm", "Portable Bitmap (PBM)", "*.pbm"},
    {"jp2", "JPEG2000 (JP2)", "*.jp2;*.j2k"},
    {"webp", "WebP (WEBP)", "*.webp"},
    {"ico", "Windows Icon (ICO)", "*.ico"},
    {"cur", "Windows Cursor (CUR)", "*.cur"},
    {"wbmp", "Wireless Bitmap (WBMP)", "*.wbmp"},
    {"xpm", "X11 Pixmap (XPM)", "*.xpm"},
    {"xbm", "X11 Bitmap (XBM)", "*.xbm"},
};

QStringList Entries(const QList<QByteArray> &supported, QStringList *allPatterns)
{
    QStringList entries;
    for (const PictureFormat &format : kFormats) {
        // The match is on Qt's format name; a format absent from the plugins drops both of its
        // items, which keeps names and patterns paired.
        if (!supported.contains(QByteArray(format.qtName)))
            continue;
        entries << QString::fromLatin1(format.description) << QString::fromLatin1(format.patterns);
        if (allPatterns != nullptr)
            *allPatterns << QString::fromLatin1(format.patterns);
    }
    return entries;
}

} // namespace

QString TextureOpenFilter()
{
    QStringList allPatterns;
    const QStringList entries = Entries(QImageReader::supportedImageFormats(), &allPatterns);
    const QStringList head{QStringLiteral("Common Graphic Files"), allPatterns.join(u';'),
                           QStringLiteral("All Files"), QStringLiteral("*")};
    // With only png and bmp readable this gives "Common Graphic Files|*.png;*.bmp|All
    // Files|*|Portable Network Graphics (PNG)|*.png|Windows Bitmap (BMP)|*.bmp", in table order.
    return (head + entries).join(u'|');
}

QString TextureSaveFilter()
{
    // The save filter gets no combined entry and no all-files entry, only the writable formats one
    // by one.
    return Entries(QImageWriter::supportedImageFormats(), nullptr).join(u'|');
}

} // namespace vornik
