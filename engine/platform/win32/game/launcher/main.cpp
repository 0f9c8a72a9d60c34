/*
 * Runs the engine's one entry point and returns its result as the exit code.
 */
#include "engine/platform/win32/game/library/engine_entry.h"

int main()
{
    return RunEngine();
}
