#pragma once

// The one function "Engine_files.dll" offers: runs the game on the project folder that is the
// working directory, and returns the process's exit code.
//
// "3d.exe" calls it with its own arguments. The editor gives none, or "--start X,Y" for a test from
// a pointed spot; "--frame <file>" draws the first frame the player would see into a PNG file and
// ends, with no window.
extern "C" __attribute__((visibility("default"))) int RunEngine(int argc, char **argv);
