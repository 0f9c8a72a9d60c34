#include "support/temp_install.h"

#include "core/project/names.h"
#include "core/project/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace vornik::test {

TempInstall::TempInstall()
{
    if (!m_dir.isValid())
        return;
    const QString source = QStringLiteral(VORNIK_BUILT_SYSTEM_DIR);
    QDir root(m_dir.path());
    m_valid = root.mkpath(QStringLiteral("install/") + names::kSystemFolder)
              && root.mkpath(QStringLiteral("install/") + names::kStagingFolder)
              && root.mkpath(QStringLiteral("projects"));
    QDirIterator files(source, QDir::Files);
    while (m_valid && files.hasNext()) {
        files.next();
        // The built installation's recent list holds whatever projects were opened with it; a
        // test starts from the empty list of a fresh installation. The built engine stays out:
        // tests that start an engine put the one they need in its place.
        static const QStringList kLeftOut = {names::kRecentProjects, names::kEngine, names::kEngineLibrary,
                                             names::kEngineGame};
        if (!kLeftOut.contains(files.fileName()))
            m_valid = QFile::copy(files.filePath(), systemFile(files.fileName()));
    }
    QFile recent(systemFile(names::kRecentProjects));
    m_valid = m_valid && recent.open(QIODevice::WriteOnly);
}

QString TempInstall::installFolder() const
{
    return JoinPath(m_dir.path(), QStringLiteral("install/"));
}

QString TempInstall::systemFile(const QString &name) const
{
    return SystemPath(installFolder(), name);
}

QString TempInstall::stagingFolder() const
{
    return JoinPath(installFolder(), names::kStagingFolder);
}

QStringList TempInstall::stagedFiles() const
{
    const QDir staging(stagingFolder());
    QStringList files;
    QDirIterator found(staging.path(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << staging.relativeFilePath(found.next());
    files.sort();
    return files;
}

QString TempInstall::projectPath(const QString &name) const
{
    return JoinPath(m_dir.path(), QStringLiteral("projects"), name);
}

} // namespace vornik::test
