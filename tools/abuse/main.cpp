// kelvario-abuse: plays the game as no player would, seeded, and reports every fault with the way to replay it.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <map>

#include "abuse/abuse.h"

// Collects the command line into one AbuseRun, looks up the chosen mode in a table and hands the
// run to that mode's function. The run carries the options in and the totals out: after the mode
// returns, its faults and known error lines make the closing line. Only faults decide the exit
// code, so a run with nothing but known error lines still succeeds.
int main(int argc, char** argv) {
    using namespace kelvario;
    CLI::App app{"Abuses the game under a virtual clock: random input, kills, damaged saves and a long soak."};
    AbuseRun run{.out = &std::cout};
    std::string mode;
    const std::map<std::string, void (*)(AbuseRun&)> modes{
        {"taps", RunTaps}, {"kills", RunKills}, {"garbage", RunGarbage}, {"soak", RunSoak}};
    app.add_option("--mode", mode,
                   "taps: random moves; kills: kills at random moments; garbage: damaged saves; "
                   "soak: 24 hours of game time")
        ->required()
        ->check(CLI::IsMember({"taps", "kills", "garbage", "soak"}));
    app.add_option("--seed", run.seed, "The seed of the run");
    app.add_option("--count", run.count,
                   "Moves for taps, kills for kills, cases of each kind for garbage, minutes of play an hour for soak")
        ->required()
        ->check(CLI::PositiveNumber);
    app.add_option("--small-disk", run.smallDisk, "A folder on a small file system, for the full disk");
    app.add_flag("--no-mount", run.noMount, "For the full disk, limit the size of files instead of mounting a tmpfs");
    app.add_option("--save", run.save, "For taps, only this save")->check(CLI::IsMember({"early", "middle", "event"}));
    app.add_option("--hours", run.hours, "Game hours of the soak")->check(CLI::PositiveNumber);
    app.add_option("--known", run.known, "A part of an error line that is counted but not taken as a fault");
    // On a bad option or --help this macro returns from main, so no mode starts with options that
    // failed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        // IsMember lets through only names that are keys of the table, so at() finds the mode. A
        // new mode has to be added to both.
        modes.at(mode)(run);
    } catch (const std::exception& error) {
        run.Fault(mode, "the run", error.what());
    }
    std::cout << fmt::format("{}: {} faults, {} known error lines\n", mode, run.faults, run.knownErrors);
    return run.faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
