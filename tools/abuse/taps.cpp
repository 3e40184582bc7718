/*
 * Splits the requested moves among the starting saves and plays each part in bursts of random
 * moves. After a burst the game must have logged no new errors, find its way back to the main view
 * and still earn money there, in that order, because the income can only be judged on the main
 * view. The first fault ends the work on that save, while the remaining saves still get their
 * turn.
 */
#include <fmt/format.h>

#include <ostream>

#include "abuse/abuse.h"
#include "abuse/monkey.h"
#include "abuse/saves.h"
#include "data/player/user_game_data_component.h"
#include "play/scene_query.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

constexpr int kBurst = 25;
constexpr double kBootLimit = 120;

// Plays `moves` random moves from one save, checking after every burst. Stops at the first fault.
void Abuse(AbuseRun& run, SaveKind kind, int moves) {
    // The folder comes before the driver so that it is destroyed after it.
    TemporaryFolder folder;
    const auto driver = MakeSave(kind, folder.Path(), run.seed);
    // Adding the kind gives every save its own sequence: seed 3 becomes 23757 for early, 23758 for
    // middle and 23759 for event.
    Monkey monkey(*driver, run.seed * 7919 + static_cast<std::uint64_t>(kind));
    std::size_t knownErrors = 0;
    const auto where = [&](int move) { return fmt::format("{} save, move {}", NameOf(kind), move); };
    if (const std::string errors = run.NewErrors(driver->Errors(), knownErrors); !errors.empty()) {
        return run.Fault("taps", where(0), "making the save logged errors:" + errors);
    }
    int quits = 0;
    // Only the inner loop advances the move, so 60 moves make bursts of 25, 25 and 10.
    for (int move = 0; move < moves;) {
        try {
            for (int step = 0; step < kBurst && move < moves; ++step, ++move) {
                monkey.Act();
            }
        } catch (const PlayError& error) {
            // A button that quits the game on purpose, such as the change of group, ends the run as closing would.
            if (std::string_view(error.what()).find("has quit") == std::string_view::npos) {
                // Other errors go on to RunTaps, which reports them as a fault of this save. The
                // match depends on the wording of the message.
                throw;
            }
            ++quits;
            // The move that quit was not counted, since the exception skipped its increment. The
            // rest of the burst is dropped and the checks below run on the restarted game.
            driver->Restart();
            driver->Until("MainView", kBootLimit);
        }
        if (const std::string errors = run.NewErrors(driver->Errors(), knownErrors); !errors.empty()) {
            return run.Fault("taps", where(move), "errors were logged:" + errors + "\n  after:\n" + monkey.History());
        }
        if (!monkey.GoBackToMainView()) {
            return run.Fault("taps", where(move),
                             fmt::format("no way back to the main view (open: {})\n  after:\n{}",
                                         fmt::join(SceneQuery::OpenForms(), ", "), monkey.History()));
        }
        if (!monkey.IsIncomeRunning()) {
            return run.Fault("taps", where(move),
                             fmt::format("the money does not grow on the main view (money {}, idle rate {}, income "
                                         "{}, paused {}, map {}, in event {}, open: {})\n  after:\n{}",
                                         Player().CurrentMoney(), Player().CurrentIdleMoneyCache(),
                                         Player().IsCalculatingIncome() ? "counted" : "stopped", Player().IsPause,
                                         Player().CurrentMapId(), Player().IsInEvent(),
                                         fmt::join(SceneQuery::OpenForms(), ", "), monkey.History()));
        }
        knownErrors = driver->Errors().size();
    }
    // Reached only without a fault, as every fault above returns.
    run.Out() << fmt::format("taps: {} moves from the {} save, {} quits\n", moves, NameOf(kind), quits) << std::flush;
}

}  // namespace

void RunTaps(AbuseRun& run) {
    std::vector<SaveKind> kinds{SaveKind::Early, SaveKind::Middle, SaveKind::Event};
    // An empty option keeps all three kinds. The command line accepts no other names, so at least
    // one kind remains and the division below never has a zero divisor.
    std::erase_if(kinds, [&](SaveKind kind) { return !run.save.empty() && NameOf(kind) != run.save; });
    const int saves = static_cast<int>(kinds.size());
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // The first saves take the remainder, so the shares add up to the count: 100 moves become
        // 34, 33 and 33.
        const int share = run.count / saves + (static_cast<int>(index) < run.count % saves ? 1 : 0);
        try {
            Abuse(run, kinds[index], share);
        } catch (const std::exception& error) {
            run.Fault("taps", fmt::format("{} save", NameOf(kinds[index])), error.what());
        }
    }
}

}  // namespace kelvario
