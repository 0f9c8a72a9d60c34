#include "fuzz_input.h"

#include "core/catalogue/kinds.h"
#include "core/checks/check_input.h"
#include "core/error/vornik_error.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "support/test_editor.h"

#include <QList>
#include <QPair>

using namespace vornik;

namespace {

const QString kMap = QStringLiteral("Карта1");

// A project whose objects have icons, so that entries have sizes and land in the canvas's index.
struct Editor {
    Editor()
    {
        editor.openBareProject();
        editor.addObject(kinds::kWall, QStringLiteral("Кирпич"));
        editor.addObject(kinds::kDoor, QStringLiteral("Дверь"));
        editor.addObject(kinds::kPlayer, QStringLiteral("Игрок"));
        editor.addObject(kinds::kEnemy, QStringLiteral("Солдат"));
        mapPath = MapFilePath(editor.project.projectFolder, kMap);
    }

    test::TestEditor editor;
    QString mapPath;
};

// What a load put on the canvas.
struct Loaded {
    QSize canvasSize;
    QList<QPair<QString, QPoint>> entries;
    QByteArrayList unreadLines;

    bool operator==(const Loaded &) const = default;
};

Loaded load(Editor &e, const QByteArray &bytes, bool *stopped = nullptr)
{
    fuzz::WriteFile(e.mapPath, bytes);
    // A file without a size keeps the canvas's: each input starts from the same one.
    e.editor.map.setCanvasSize(MapDocument::kDefaultCanvasSize);
    try {
        LoadMap(e.editor.context, kMap);
    } catch (const VornikError &) {
        if (stopped)
            *stopped = true;
    }
    e.editor.dialogs.asked.clear();
    Loaded loaded{e.editor.map.canvasSize(), {}, e.editor.map.unreadLines()};
    for (const PlacedObject &entry : e.editor.map.entries())
        loaded.entries.append({entry.tag, entry.position});
    return loaded;
}

// The copies the checks read from the map file, without those parked off the map.
QList<QPair<QString, QPoint>> checkedCopies(Editor &e, bool *unread)
{
    const MapSnapshot map = ReadMapSnapshot(e.editor.project.projectFolder, kMap);
    *unread = map.state != MapSnapshot::State::Read || !map.unreadLines.isEmpty();
    QList<QPair<QString, QPoint>> copies;
    for (const MapCopy &copy : map.copies)
        if (copy.position != kOffMapPosition)
            copies.append({copy.tag, copy.position});
    return copies;
}

QByteArray saved(Editor &e)
{
    return FormatMapFile(e.editor.map.canvasSize(), e.editor.map.entries(), e.editor.map.unreadLines());
}

} // namespace

// A map file read as "Открыть проект" and a map switch read it, then written as "Сохранить
// проект" writes it and read again: the same canvas size, entries and kept lines. A load that
// stopped before the first entry (in the size or the count) keeps every object line, which the
// saved file's own header then lets the next load read; from then on a load and a save change
// nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Editor e;
    bool stopped = false;
    const Loaded first = load(e, fuzz::InputBytes(data, size), &stopped);
    // The checks read the map file by the same rules: a file the load reads whole, they read
    // whole, with the same copies.
    bool unread = false;
    const QList<QPair<QString, QPoint>> copies = checkedCopies(e, &unread);
    if (!stopped)
        fuzz::Check(!unread && copies == first.entries, "the checks read the copies the load reads");
    const QByteArray written = saved(e);
    const Loaded second = load(e, written);
    const QByteArray rewritten = saved(e);
    const bool stoppedBeforeEntries = first.entries.isEmpty() && !first.unreadLines.isEmpty();
    if (!stoppedBeforeEntries) {
        fuzz::Check(second == first, "a saved map loads as it was before the save");
        fuzz::Check(rewritten == written, "a saved map saves again as the same bytes");
    }
    const Loaded third = load(e, rewritten);
    fuzz::Check(third == second, "a map saved twice loads as it was");
    fuzz::Check(saved(e) == rewritten, "a map saved twice saves the same bytes");
    return 0;
}
