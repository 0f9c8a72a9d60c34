// The texture choices offer only formats the program really reads and writes.
#include "core/objects/picture_file.h"
#include "editors/texture_formats.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;

namespace {

struct FilterEntry {
    QString description;
    QStringList patterns;
};

// Splits a file-dialog filter into pairs of description and patterns: parts alternate by '|' and
// patterns are split by ';'. For example, "Pictures|*.png;*.bmp|All Files|*" yields two entries. A
// trailing odd part is dropped, because the loop needs i + 1 in range.
std::vector<FilterEntry> Entries(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    std::vector<FilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1].split(u';')});
    return entries;
}

// The 12 by 7 size is what each written file must report when read back.
QImage Sample()
{
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(QColor(30, 140, 200));
    return picture;
}

} // namespace

class TestTextureFormats : public QObject {
    Q_OBJECT

private slots:
    void openFilterBeginsWithAllPictures();
    void everySavedFormatReadsBack();
};

void TestTextureFormats::openFilterBeginsWithAllPictures()
{
    const std::vector<FilterEntry> entries = Entries(TextureOpenFilter());
    QVERIFY(entries.size() > 4);
    QCOMPARE(entries[0].description, QStringLiteral("Common Graphic Files"));
    QCOMPARE(entries[1].description, QStringLiteral("All Files"));
    QCOMPARE(entries[1].patterns, QStringList({"*"}));
    QStringList listed;
    for (std::size_t i = 2; i < entries.size(); ++i)
        listed << entries[i].patterns;
    // The first entry lists every per-format pattern from the third entry on, in the same order.
    QCOMPARE(entries[0].patterns, listed);
    for (const QString pattern : {"*.png", "*.bmp", "*.jpg"})
        QVERIFY2(listed.contains(pattern), qPrintable(pattern));
}

void TestTextureFormats::everySavedFormatReadsBack()
{
    QTemporaryDir folder;
    // The first open entry's patterns are the formats the program reads.
    const QStringList readable = Entries(TextureOpenFilter())[0].patterns;
    const std::vector<FilterEntry> entries = Entries(TextureSaveFilter());
    QVERIFY(!entries.empty());
    for (const FilterEntry &entry : entries) {
        for (const QString &pattern : entry.patterns) {
            QVERIFY2(readable.contains(pattern), qPrintable(pattern));
            // mid(1) drops the leading '*', so "*.png" gives "текстура.png", a non-ASCII file name
            // for every format.
            const QString path = folder.filePath("текстура" + pattern.mid(1));
            WritePicture(Sample(), path);
            QVERIFY2(ReadPicture(path).size() == QSize(12, 7), qPrintable(pattern));
        }
    }
}

QTEST_MAIN(TestTextureFormats)
#include "tst_texture_formats.moc"
