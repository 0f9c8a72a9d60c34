#pragma once

#include <QString>

// The stand-in for the game engine writes the folder it was started in into this file, beside
// its own executable, and its arguments, one a line, into the second one; then it ends.
namespace vornik::test {

inline const QString kStubEngineRecord = QStringLiteral("stub_engine_working_folder.txt");
inline const QString kStubEngineArguments = QStringLiteral("stub_engine_arguments.txt");

} // namespace vornik::test
