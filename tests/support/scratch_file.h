#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vornik::test {

// A file the user picks in a dialog, written into the scratch folder; returns its path.
QString ScratchFile(const QTemporaryDir &scratch, const QString &name, const QByteArray &bytes);

} // namespace vornik::test
