/*
 * Reports faults and finds out whether a restart cost the player anything. A mode takes a snapshot
 * with ReadSavedPreferences, starts the game again and passes both states to LostValues, which
 * looks only at precious keys and words each loss for the report. Fault and NewErrors add to the
 * counters of the run, which the modes share.
 */
#include "abuse/abuse.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/database.h"
#include "engine/platform/preference_store.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

bool IsPrecious(std::string_view key) {
    for (const char* part : {"CurrentMapId", "UserCurrentBullion", "UserUpgradeInfo", "Purchase", "UserUnlockAlpaca",
                             "UserGoldenGun", "UserAlpaca", "UserUnlimitedEnergy"}) {
        // The part may stand anywhere in the key, but "Popup" rules a key out:
        // "UserGoldenGunPopup" is not precious although "UserGoldenGun" is.
        if (key.find(part) != std::string_view::npos && key.find("Popup") == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string TextOf(const PreferenceValue& value) {
    // Numbers and texts end up in one form, so a value that changed only its type, from the number
    // 5 to the text "5", still compares as equal.
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

// A number that only grows in play; a list of them, such as the upgrade levels, item by item.
bool Keeps(const std::string& saved, const std::string& now) {
    const auto savedItems = Strings::Split(saved, ',');
    const auto nowItems = Strings::Split(now, ',');
    // A list that gained or lost items cannot have the same text, so it counts as lost.
    if (savedItems.size() != nowItems.size()) {
        return saved == now;
    }
    for (std::size_t index = 0; index < savedItems.size(); ++index) {
        const auto before = Numbers::Parse<double>(savedItems[index]);
        const auto after = Numbers::Parse<double>(nowItems[index]);
        // From "3,1" to "3,2" is kept, from "3,2" to "3,1" is not. The small margin forgives
        // rounding, and an item that is not a number on both sides must match exactly.
        if (before && after ? *after + 1e-6 < *before : savedItems[index] != nowItems[index]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void AbuseRun::Fault(std::string_view mode, std::string_view where, std::string_view what) {
    ++faults;
    // Flushed at once, so that the line is out even if the process dies right after it.
    Out() << fmt::format("FAULT {} (--seed {} --count {}) at {}: {}\n", mode, seed, count, where, what) << std::flush;
}

std::string AbuseRun::NewErrors(const std::vector<std::string>& errors, std::size_t from) {
    std::string lines;
    for (std::size_t index = from; index < errors.size(); ++index) {
        const auto isKnown = [&](const std::string& part) { return errors[index].find(part) != std::string::npos; };
        // A line that matches several known parts is still counted once.
        if (std::ranges::any_of(known, isKnown)) {
            ++knownErrors;
        } else {
            lines += "\n    " + errors[index];
        }
    }
    return lines;
}

PreferenceMap ReadSavedPreferences(const std::string& dataDir) {
    // A copy, so that the game's own connection is not disturbed.
    TemporaryFolder scratch;
    const std::string main(PreferenceStore::kFileName);
    // The write-ahead log may hold rows that the main file lacks, so it is copied too; it may also
    // be absent, hence the ignored error.
    for (const std::string suffix : {"", "-wal"}) {
        std::error_code ignored;
        std::filesystem::copy_file(dataDir + "/" + main + suffix, scratch.Path() + "/" + main + suffix, ignored);
    }
    PreferenceMap values;
    Database database(scratch.Path() + "/" + main);
    for (const SqlRow& row : database.Run("SELECT key, value FROM preferences")) {
        std::visit(
            [&]<typename T>(const T& value) {
                // A NULL value is left out, so its key looks as if it had never been saved.
                if constexpr (!std::is_same_v<T, std::monostate>) {
                    values.emplace(row.Text(0), value);
                }
            },
            row.columns[1]);
    }
    return values;
}

std::string LostValues(const PreferenceMap& saved, const PreferenceMap& now, std::string_view exceptKey) {
    std::string lost;
    // Walks the saved side, so keys that are new in `now` are no loss.
    for (const auto& [key, value] : saved) {
        if (!IsPrecious(key) || key == exceptKey) {
            continue;
        }
        const auto found = now.find(key);
        if (found == now.end()) {
            lost += fmt::format("{} ({}) is gone; ", key, TextOf(value));
        } else if (!Keeps(TextOf(value), TextOf(found->second))) {
            lost += fmt::format("{} was {}, is {}; ", key, TextOf(value), TextOf(found->second));
        }
    }
    return lost;
}

}  // namespace kelvario
