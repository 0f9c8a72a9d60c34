/*
 * Exports the entry point, passing StartGame's exit code on unchanged.
 */
#include "engine/platform/win32/game/library/engine_entry.h"

#include "engine/platform/win32/game/game_start.h"

int RunEngine()
{
    return vornik::engine::win32::StartGame();
}
