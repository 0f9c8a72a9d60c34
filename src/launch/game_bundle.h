#pragma once

#include <QString>

namespace vornik {

struct EditorContext;

// "Экспорт игры…": asks for a new folder and writes into it the game ready to give away, then a
// .tar.gz archive of that folder beside it, and tells where both were written. Nothing without an
// open project.
void ExportGameBundle(EditorContext &context);

// The export into the given folder, which must be missing or empty: the project's files the
// engine reads ("Игра.fps" and "Ресурсы"), the engine as "Запуск.exe" with its library, the start
// script "Запуск.sh", and the libraries and plugins the engine loads (see FindRuntimeFiles). The
// progress window shows the copy. Throws VornikError with the file that failed, leaving what was
// written before.
struct GameBundle {
    QString archive;
    int files = 0;          // every file written into the folder
    int runtimeFiles = 0;   // of them, the libraries and plugins
};
GameBundle WriteGameBundle(EditorContext &context, const QString &folder);

} // namespace vornik
