#pragma once

// The one function the Windows "Engine_files.dll" offers: runs the game on the project folder that is
// the working directory, with the process's own command line, and returns the process's exit code.
// "3d.exe" (and the exported "Запуск.exe") only calls it; the loader finds the library beside it.
#ifdef VORNIK_BUILDING_ENGINE_LIBRARY
#define VORNIK_ENGINE_ENTRY __declspec(dllexport)
#else
#define VORNIK_ENGINE_ENTRY __declspec(dllimport)
#endif

extern "C" VORNIK_ENGINE_ENTRY int RunEngine();
