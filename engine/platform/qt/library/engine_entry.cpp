/*
 * Exported entry that forwards its arguments to StartGame, returning its code.
 */
#include "engine/platform/qt/library/engine_entry.h"

#include "engine/platform/qt/game_start.h"

int RunEngine(int argc, char **argv)
{
    return vornik::engine::StartGame(argc, argv);
}
