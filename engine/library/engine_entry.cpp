/*
 * Library entry that passes the command line to StartGame and returns its result.
 */
#include "engine/library/engine_entry.h"

#include "engine/window/game_start.h"

int RunEngine(int argc, char **argv)
{
    return vornik::engine::StartGame(argc, argv);
}
