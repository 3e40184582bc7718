#pragma once

#include <optional>
#include <string>

#include "app/launch_options.h"

namespace kelvario {

enum class Program { Game, PlayDriver };

struct CommandLine {
    LaunchOptions options;

    // The play driver's script; empty for standard input.
    std::string script;

    // Set when the program has nothing more to do: the help, the version or a complaint has been printed.
    std::optional<int> exitCode;
};

CommandLine ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace kelvario
