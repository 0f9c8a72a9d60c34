/*
 * Helpers shared by the fuzz targets: a per-process scratch folder, file writes and property
 * checks that abort on failure so libFuzzer keeps the input, a no-copy view of the input, and an
 * initializer that makes a headless QGuiApplication once.
 */
#include "fuzz_input.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace vornik::fuzz {

QString ScratchFolder()
{
    // Static, so it is made on the first call, shared by every later call and removed when the
    // process ends.
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "No scratch folder for the fuzz input\n");
        std::abort();
    }
    return folder.path();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write the fuzz input to %s\n", qPrintable(path));
        std::abort();
    }
}

QString WriteInput(const QByteArray &bytes, const QString &name)
{
    const QString path = ScratchFolder() + u'/' + name;
    WriteFile(path, bytes);
    return path;
}

QByteArray InputBytes(const uint8_t *data, size_t size)
{
    // The array points into the fuzzer's buffer, so it is only good while that input is being run.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

void Check(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property does not hold: %s\n", property);
    std::abort();
}

} // namespace vornik::fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Static, because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Set before the application is made, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return 0;
}
