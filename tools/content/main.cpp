/*
 * Takes a source and an output folder from the command line, runs the content steps over one
 * ContentBuild and turns the outcome into an exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "content_build.h"
#include "steps.h"

int main(int argc, char** argv) {
    CLI::App options("Compiles Kelvario's content: sheets, scores, tables and maps.");
    std::string source;
    std::string output;
    options.add_option("--source", source, "The content folder")->required();
    options.add_option("--output", output, "The folder that the game loads")->required();
    options.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(options, argc, argv);

    try {
        kelvario::ContentBuild build(source, output);
        kelvario::CompileContent(build);
        // Errors that a step reported with Fail do not throw, so they have to be looked up here to
        // be printed and to make the exit code fail.
        for (const std::string& error : build.Errors()) {
            fmt::print(stderr, "content error: {}\n", error);
        }
        return build.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelvario-content: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
