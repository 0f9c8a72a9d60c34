#pragma once

namespace vornik::engine {

// Makes sure the standard input, output and error are open (on the null device when the starter
// closed them). Otherwise the toolkit's connection to the display takes one of their numbers, and
// whatever the program or its libraries write to the error output goes to the display server,
// which may then refuse the connection while the toolkit starts.
void KeepStandardStreamsOpen();

// While the application object is made: when the toolkit cannot start (no display to connect to),
// says so in one Russian line on the error output, with the toolkit's reason, and ends the process
// with the exit code instead of aborting it.
class ToolkitStartGuard {
public:
    explicit ToolkitStartGuard(int exitCode);
    ~ToolkitStartGuard();
    ToolkitStartGuard(const ToolkitStartGuard &) = delete;
    ToolkitStartGuard &operator=(const ToolkitStartGuard &) = delete;
};

} // namespace vornik::engine
