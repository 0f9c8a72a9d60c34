// A stand-in for the game engine: records its working folder and its arguments for the test that
// started it.
#include "stub_engine_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {

bool record(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The arguments first: a test that sees the working folder finds them there already.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool recorded = record(vornik::test::kStubEngineArguments, arguments.join(QLatin1Char('\n')).toUtf8())
                       && record(vornik::test::kStubEngineRecord, QDir::currentPath().toUtf8());
    return recorded ? 0 : 1;
}
