#pragma once

#include <functional>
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

// The status of a start refused for want of a graphical session.
inline constexpr int kNoGraphicalSessionStatus = 1;

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Qt cannot open a window with neither an X11 nor a Wayland display, and it
// aborts when it tries. Nothing when a display, a -display argument, or a
// platform chosen by -platform or QT_QPA_PLATFORM lets it start; otherwise the
// one Russian sentence to print and the status to exit with. Call it after
// ReadCommandLine has let the arguments through.
[[nodiscard]] std::optional<CommandLineOutcome> CheckGraphicalSession(
    int argc, const char* const* argv, const EnvironmentLookup& environment);
