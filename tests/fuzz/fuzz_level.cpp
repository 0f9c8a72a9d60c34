#include "fuzz_input.h"

#include "engine/core/assets/problem_log.h"
#include "engine/core/world/level.h"

#include "core/project/paths.h"
#include "support/game_project.h"
#include "support/solid_frames_gif.h"

#include <QDirIterator>
#include <QImage>

using namespace vornik;

namespace {

const QString kMap = QStringLiteral("Карта1");

// Decoding the templates' pictures and animations would take most of each input's time (fuzz_picture
// reads pictures): here they are 2 × 2 pictures of the same format, which the loader reads the same way.
void shrinkPictures(const QString &folder)
{
    QDirIterator files(folder, {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        fuzz::Check(QImage(path).scaled(2, 2).save(path), "a picture of the project is made smaller");
    }
    QDirIterator animations(folder, {QStringLiteral("*.gif")}, QDir::Files, QDirIterator::Subdirectories);
    while (animations.hasNext())
        fuzz::WriteFile(animations.next(), test::SolidFramesGif({qRgb(200, 0, 0), qRgb(0, 0, 200)}, QSize(2, 2)));
}

// A game project made by the editor from the templates, with one object of every kind (the tags of
// GameProject::addObjectsOfEveryKind, which the maps kept in corpus/fuzz_level place).
struct Project {
    Project()
    {
        project.addObjectsOfEveryKind();
        fuzz::Check(project.isValid(), "the game project is made from the templates");
        shrinkPictures(project.folder());
        mapPath = MapFilePath(project.folder(), kMap);
    }

    test::GameProject project;
    QString mapPath;
};

} // namespace

// The input is the map file of the project's first map, read by the game engine as it starts that
// level: every placed object's settings, pictures and sounds, then the world built from them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Project p;
    fuzz::WriteFile(p.mapPath, fuzz::InputBytes(data, size));
    engine::ProblemLog problems;
    const std::unique_ptr<engine::Level> level = engine::LoadLevel(p.project.folder().toStdString(), kMap.toStdString(), std::nullopt, problems);
    fuzz::Check(level != nullptr, "a level is made of whatever could be read");
    return 0;
}
