/*
 * Runs a script against a Driver, from the file named on the command line or else from standard
 * input, and writes the results to standard output. Exceptions end in main as a message and a
 * failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "play/driver.h"
#include "play/script.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

void Play(CommandLine commandLine) {
    std::ifstream file;
    if (!commandLine.script.empty()) {
        file.open(commandLine.script);
        if (!file) {
            throw PlayError("cannot read " + commandLine.script);
        }
    }
    // A script must never touch the player's own save unless it is told to.
    std::optional<TemporaryFolder> scratch;
    if (commandLine.options.dataDir.empty()) {
        commandLine.options.dataDir = scratch.emplace().Path();
    }
    // The driver is declared after the scratch folder and so destroyed before it: the game shuts
    // down while its data folder object still exists.
    Driver driver(commandLine.options);
    RunScript(driver, file.is_open() ? file : std::cin, file.is_open() ? commandLine.script : "stdin", std::cout);
}

}  // namespace
}  // namespace kelvario

int main(int argc, char** argv) {
    using namespace kelvario;
    const CommandLine commandLine = ParseCommandLine(Program::PlayDriver, argc, argv);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    try {
        Play(commandLine);
    } catch (const std::exception& error) {
        std::cerr << "kelvario-play: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
