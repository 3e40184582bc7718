/*
 * Turns the arguments of the game or of the play driver into a CommandLine. The options are bound
 * straight to the fields of the result, so parsing fills them in, and the checks above refuse a
 * bad size or service by way of CLI11's own errors. Whatever ends the launch early is reported
 * through exitCode.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 4096;
constexpr std::int64_t kLatestSecond = 32'503'680'000;  // The year 3000.

// A side that is not a number becomes 0, which is below kSmallestSide, so the range check refuses
// it too: "540xabc" gives 540 and 0.
void ReadSize(const std::string& text, LaunchOptions& options) {
    const auto sides = Strings::Split(text, 'x');
    options.width = Numbers::Parse<int>(sides.front()).value_or(0);
    options.height = Numbers::Parse<int>(sides.back()).value_or(0);
    // A lone "540" is both the first and the last part and would pass the range as 540 by 540, so
    // the parts are counted as well.
    if (sides.size() != 2 || std::min(options.width, options.height) < kSmallestSide ||
        std::max(options.width, options.height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from " +
                                                 std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide));
    }
}

// CLI11 takes an empty answer as valid and any other text as the complaint to print.
std::string CheckService(const std::string& service) {
    const bool known = service == LaunchOptions::kEmbeddedService || service == LaunchOptions::kNoService ||
                       service.starts_with("http://") || service.starts_with("https://");
    return known ? "" : "expected an http:// or https:// address, or off";
}

}  // namespace

CommandLine ParseCommandLine(Program program, int argc, const char* const* argv) {
    CommandLine result;
    LaunchOptions& options = result.options;
    const bool isDriver = program == Program::PlayDriver;

    CLI::App app(isDriver ? "Plays Kelvario from a script, without a window and on a virtual clock."
                          : "Kelvario: run a video blogger's studio.");
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", "Kelvario " KELVARIO_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   isDriver ? "Where the save lies (default: a folder for this run only)"
                            : "Where the save lies (default: the XDG data folder)")
        ->option_text("DIR");
    app.add_option("--service", options.service, "The game's server (default: the embedded one)")
        ->option_text("URL|off")
        ->check(CheckService);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "In pixels (default: 540x960)")
        ->option_text("WxH");
    // The game does not add these, so it refuses them as unknown arguments.
    if (isDriver) {
        app.add_option("--seed", options.seed, "Equal seeds give equal runs (default: 1)")->option_text("N");
        app.add_option("--now", options.now, "Where the clock starts (default: the present)")
            ->option_text("UNIX_SECONDS")
            ->check(CLI::Range(std::int64_t{0}, kLatestSecond));
        app.add_option("SCRIPT", result.script, "One command a line (default: standard input)");
    }
    try {
        // CLI11 throws for --help and --version as well as for mistakes. The exit call prints what
        // is due and returns the code, which is 0 for those two.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        result.exitCode = app.exit(error);
    }
    return result;
}

}  // namespace kelvario
