#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as a file, and a check that stops the run where a
// property does not hold, so libFuzzer keeps the input. Every target runs in a headless
// QGuiApplication made before its first input (pictures and icons need one).
namespace vornik::fuzz {

// A folder of the process's own, removed when it ends.
QString ScratchFolder();
// Writes the bytes to the file, replacing it.
void WriteFile(const QString &path, const QByteArray &bytes);
// Writes the bytes to the named file of the scratch folder, replacing it; returns its path.
QString WriteInput(const QByteArray &bytes, const QString &name = QStringLiteral("input"));
// The fuzzer's input as bytes (a view that copies nothing).
QByteArray InputBytes(const uint8_t *data, size_t size);
// Stops the run with the property's description when it does not hold.
void Check(bool holds, const char *property);

} // namespace vornik::fuzz
