/*
 * Runs the engine with the process's arguments and exits with its code.
 */
#include "engine/platform/qt/library/engine_entry.h"

int main(int argc, char **argv)
{
    return RunEngine(argc, argv);
}
