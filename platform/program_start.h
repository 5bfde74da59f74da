// Starting another program the Linux way: directly with its argument list, never through a shell.
// Implemented by platform/program_start.cpp; the Qt platform starts programs with it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The first program of that name in the folders of PATH; empty when there is none.
[[nodiscard]] std::string FindProgramOnPath(const std::string& name);

// Starts program with the arguments in folder (empty: the current one), detached, so that it
// outlives this process, and with no descriptor of ours beyond the standard three. A program
// named without '/' is looked for on PATH. False when it could not be started.
// A regular file (or a link to one) that this user may run.
[[nodiscard]] bool IsStartableProgram(const std::string& path);

[[nodiscard]] bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                                        const std::string& folder);

}   // namespace platform
