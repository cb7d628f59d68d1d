#pragma once

#include <optional>
#include <string>

// The command line, read before any window system is touched, so that --help
// and --version work where there is no display. Qt's own options (-platform,
// -style, -reverse, ...) are let through for Qt to read.

struct CommandLineOutcome {
    int exitStatus;      // 0 after --help or --version, 2 for a wrong argument
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// Nothing when the program is to start; otherwise what to print and the
// status to exit with.
[[nodiscard]] std::optional<CommandLineOutcome> ReadCommandLine(int argc, const char* const* argv);

// The text of --help.
[[nodiscard]] std::string HelpText();
