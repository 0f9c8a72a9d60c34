#pragma once

namespace vornik {

struct EditorContext;

// "Создать EXE игры": the Windows engine of "Система/Windows" as "Запуск.exe", its library and the
// game's font into the project folder (the Linux engine stays for the editor's tests), then
// the folder is opened and a message tells which file was written, which was kept as it was and
// which could not be made. Existing files in the project folder are kept.
void ExportGameExe(EditorContext &context);
// "Создать *.gmk (Game Maker 8)": the kit makes no Game Maker project; the user is told so and
// nothing is copied or opened.
void ExportGameMakerProject(EditorContext &context);

} // namespace vornik
