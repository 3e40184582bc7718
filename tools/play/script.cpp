/*
 * Runs play scripts against a Driver, one command to a line, and turns a failure into an error
 * that names the line. RunScript() hands a line to RunCommand(), which looks up its first word in
 * kCommands and calls the function in that row. The function takes what it needs out of a shared
 * Arguments object, so RunCommand() can refuse whatever is left as surplus. Failures travel as
 * exceptions, and the first one ends the script. A repeat goes back through RunCommand() for the
 * commands it holds.
 */
#include "play/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "play/driver.h"
#include "play/scene_query.h"

namespace kelvario {
namespace {

// No script has a reason for more seconds or units than this.
constexpr double kLargestNumber = 1e10;

// The arguments of one command. Words are taken from the left and numbers also from the right; a target is what
// lies between, for a path may hold blanks.
class Arguments {
public:
    // Keeps a view and no copy, so the text must outlive this object.
    explicit Arguments(std::string_view text) : m_Text(text) {}

    bool IsEmpty() const { return Strings::Trim(m_Text).empty(); }

    // Double quotes keep a word with blanks together. The one blank after the word goes with it.
    std::string Word() {
        // On blank text the search gives npos, which the minimum turns into the whole length, so
        // remove_prefix() stays within the text.
        m_Text.remove_prefix(std::min(m_Text.find_first_not_of(Strings::kWhiteSpace), m_Text.size()));
        if (m_Text.empty()) {
            throw PlayError("an argument is missing");
        }
        const bool quoted = m_Text.starts_with('"');
        m_Text.remove_prefix(quoted ? 1 : 0);
        const std::string_view word = m_Text.substr(0, m_Text.find_first_of(quoted ? "\"" : Strings::kWhiteSpace));
        // Also drops the blank or closing quote that ended the word: `"a b" c` gives `a b` and
        // leaves ` c`. The minimum covers a word that runs to the end of the text, as one with an
        // unclosed quote does.
        m_Text.remove_prefix(std::min(word.size() + 1, m_Text.size()));
        return std::string(word);
    }

    // All that is left, or the quoted part at its start.
    std::string Target() { return IsEmpty() || Strings::Trim(m_Text).starts_with('"') ? Word() : Rest(); }

    // The longest run of leading words that `names` accepts, or else the first word; the rest stays.
    std::string TargetAmong(bool (*names)(std::string_view)) {
        const std::string_view text = Strings::Trim(m_Text);
        // For `a b c` this tries `a b c`, `a b` and `a`, after which the search gives npos and the
        // loop ends. Quoted text starts with an end of 0, which skips the loop and leaves the
        // quotes to Word().
        for (auto end = text.starts_with('"') ? 0 : text.size(); end > 0 && end != std::string_view::npos;
             end = text.find_last_of(Strings::kWhiteSpace, end - 1)) {
            if (const std::string_view words = Strings::Trim(text.substr(0, end)); names(words)) {
                m_Text = text.substr(end);
                return std::string(words);
            }
        }
        return Word();
    }

    double Number() { return Checked(Word()); }
    double Duration() { return NotNegative(Number()); }
    double DurationOr(double fallback) { return IsEmpty() ? fallback : Duration(); }

    // From the end of the line, where a word must come before them.
    double NumberFromEnd() { return Checked(LastWord()); }
    double DurationFromEnd() { return NotNegative(NumberFromEnd()); }
    // `Play Button` gets the fallback, while `Play Button 5` gives 5 and leaves the target. A
    // target that itself ends in a separate number needs quotes, or that number is taken as the
    // duration.
    double DurationFromEndOr(double fallback) {
        const auto last = PeekLastWord();
        return last && Numbers::Parse<double>(*last) ? DurationFromEnd() : fallback;
    }

    // Empties the text, so a command that ends with this leaves no surplus for RunCommand() to
    // refuse.
    std::string Rest() { return std::string(Strings::Trim(std::exchange(m_Text, {}))); }
    // As it stands, blanks included.
    std::string Verbatim() { return std::string(std::exchange(m_Text, {})); }

private:
    static double Checked(const std::string& word) {
        const auto number = Numbers::Parse<double>(word);
        // Written as a negated <= so that a NaN is refused too, since it fails the comparison.
        if (!number || !(std::abs(*number) <= kLargestNumber)) {
            throw PlayError(fmt::format("\"{}\" is no number", word));
        }
        return *number;
    }

    static double NotNegative(double seconds) {
        if (seconds < 0.0) {
            throw PlayError("a duration cannot be negative");
        }
        return seconds;
    }

    // The last word, if another comes before it and it does not close a quoted one.
    std::optional<std::string_view> PeekLastWord() const {
        const std::string_view text = Strings::Trim(m_Text);
        const auto blank = text.find_last_of(Strings::kWhiteSpace);
        return blank == std::string_view::npos || text.ends_with('"') ? std::nullopt
                                                                      : std::optional(text.substr(blank + 1));
    }

    std::string LastWord() {
        const auto last = PeekLastWord();
        if (!last) {
            throw PlayError("an argument is missing");
        }
        // The peeked word is a view into m_Text, so the difference of the pointers is its offset.
        // `Knob 10 -5` becomes `Knob 10 `, ready for the next number from the end.
        m_Text = m_Text.substr(0, static_cast<std::size_t>(last->data() - m_Text.data()));
        return std::string(*last);
    }

    std::string_view m_Text;
};

// Passed by value, but it holds references, so what a command takes is also gone from the
// Arguments in RunCommand().
struct Call {
    Driver& driver;
    Arguments& arguments;
    std::ostream& output;
};

// The complaint is built before the check, even when it holds, so the values put into it must be
// valid either way.
void Expect(bool holds, const std::string& complaint) {
    if (!holds) {
        throw PlayError(complaint);
    }
}

// A plain function, as TargetAmong() takes a function pointer. The answer depends on what the
// query matches when the command runs.
bool NamesSomething(std::string_view target) {
    return !SceneQuery::Match(target).empty();
}

void ExpectText(Call call) {
    // Nothing marks where the target ends and the wanted text begins. With `Shop Title 5 coins`,
    // if `Shop Title` is the longest part that matches, `5 coins` is wanted. Quotes around the
    // target settle the split by hand.
    const std::string target = call.arguments.TargetAmong(NamesSomething);
    const std::string wanted = call.arguments.Rest();
    const std::string shown = call.driver.TextOf(target);
    // An empty wanted text is found in any string, so the first test still demands that something
    // is shown.
    Expect(!shown.empty() && shown.find(wanted) != std::string::npos,
           fmt::format("{} shows \"{}\", not \"{}\"", target, shown, wanted));
    // One line holds it, and a player must be able to read it there.
    auto holders = call.driver.TextsOf(target);
    std::erase_if(holders, [&](const Text* text) { return text->PlainText().find(wanted) == std::string::npos; });
    // A holder may be listed twice, under an object and under one of its own that the target names too.
    if (const auto covers = call.driver.Covers(holders);
        !holders.empty() && std::ranges::all_of(holders, [&](const Text* text) { return covers.contains(text); })) {
        // Reached only if each remaining holder is covered, so at() finds an entry; one uncovered
        // holder is enough to pass. The test for an empty list matters because all_of() is true of
        // one and front() needs an element.
        const Text& hidden = *holders.front();
        throw PlayError(fmt::format("{} shows \"{}\" under {}", SceneQuery::UniquePath(hidden.Object()),
                                    hidden.PlainText(), SceneQuery::UniquePath(*covers.at(&hidden))));
    }
}

void ExpectPreference(Call call) {
    const std::string key = call.arguments.Word();
    const std::string relation = call.arguments.Word();
    const auto found = Preferences::All().find(key);
    Expect(found != Preferences::All().end(), fmt::format("there is no preference {}", key));
    // Must follow the check above, as it reads through the iterator. The value is compared by `=`
    // as text, so a held integer 5 equals `5` but not `5.0`.
    const std::string value = std::visit([](const auto& held) { return fmt::to_string(held); }, found->second);
    const std::string complaint = fmt::format("{} is \"{}\"", key, value);
    if (relation == "=") {
        Expect(value == call.arguments.Rest(), complaint);
        return;
    }
    Expect(relation == "<" || relation == ">", "the relation must be =, < or >");
    const double bound = call.arguments.Number();
    const auto number = Numbers::Parse<double>(value);
    // Both relations are strict, and a value that does not parse as a number fails either one.
    Expect(number && (relation == "<" ? *number < bound : *number > bound), complaint);
}

void ExpectOpen(Call call, bool open) {
    const std::string form = call.arguments.Word();
    // The complaint tells the state found, which is the opposite of the one expected.
    Expect(call.driver.IsOpen(form) == open, fmt::format("{} is {}", form, open ? "not open" : "open"));
}

void ExpectReachable(Call call, bool reachable) {
    const std::string target = call.arguments.Target();
    Expect(call.driver.CanReach(target) == reachable,
           fmt::format("{} {} be reached", target, reachable ? "cannot" : "can"));
}

void ExpectNoErrors(Call call) {
    const auto errors = call.driver.Errors();
    Expect(errors.empty(), fmt::format("errors were logged: {}", fmt::join(errors, " | ")));
}

void Until(Call call) {
    const std::string form = call.arguments.Word();
    call.driver.Until(form, call.arguments.DurationOr(Driver::kDefaultLimitSeconds));
}

void UntilReachable(Call call) {
    // The limit has to come off the end first, because Target() would otherwise take the whole
    // line.
    const double limit = call.arguments.DurationFromEndOr(Driver::kDefaultLimitSeconds);
    call.driver.UntilReachable(call.arguments.Target(), limit);
}

void Hold(Call call) {
    const double seconds = call.arguments.DurationFromEnd();
    call.driver.Hold(call.arguments.Target(), seconds);
}

void SwitchService(Call call) {
    const std::string state = call.arguments.Word();
    Expect(state == "on" || state == "off", fmt::format("service takes on or off, not \"{}\"", state));
    call.driver.SetServiceRunning(state == "on");
}

void Drag(Call call) {
    // Numbers come off the end in reverse: `Knob 10 -5` gives down -5 first, then across 10, and
    // leaves `Knob`.
    const auto down = static_cast<float>(call.arguments.NumberFromEnd());
    const auto across = static_cast<float>(call.arguments.NumberFromEnd());
    call.driver.Drag(call.arguments.Target(), {across, down});
}

// A target out of reach is no failure here; the script goes on without a tap.
void TapIfReachable(Call call) {
    if (const std::string target = call.arguments.Target(); call.driver.CanReach(target)) {
        call.driver.Tap(target);
    }
}

// `repeat 3 tap A; wait 1` runs both commands in turn three times. A count of zero or less runs
// nothing, blank parts are skipped by RunCommand(), and a failure ends the remaining rounds. In a
// nested repeat the outer one splits at the semicolons first, so the inner one gets just the
// command directly after its count.
void Repeat(Call call) {
    const int times = Numbers::ToInt(call.arguments.Number());
    const auto commands = Strings::Split(call.arguments.Verbatim(), ';');
    for (int i = 0; i < times; ++i) {
        for (const std::string& command : commands) {
            RunCommand(call.driver, command, call.output);
        }
    }
}

// The function is a plain pointer, so a lambda in the table cannot capture; what it needs comes in
// through the Call.
struct Command {
    std::string_view name;
    void (*run)(Call);
};

// A row must take the arguments its command allows, since leftovers are an error. `away` reads a
// Number() and so accepts a negative value, which the Duration() of `wait` refuses. `type` keeps
// its blanks by way of Verbatim(). `kill` ends the process on the spot with a success code,
// running no destructors and no later lines.
constexpr Command kCommands[] = {
    {"wait", [](Call call) { call.driver.Wait(call.arguments.Duration()); }},
    {"until", Until},
    {"until-target", UntilReachable},
    {"tap", [](Call call) { call.driver.Tap(call.arguments.Target()); }},
    {"try-tap", TapIfReachable},
    {"hold", Hold},
    {"press", [](Call call) { call.driver.Press(call.arguments.Target()); }},
    {"release", [](Call call) { call.driver.Release(); }},
    {"drag", Drag},
    {"type", [](Call call) { call.driver.Type(call.arguments.Verbatim()); }},
    {"away", [](Call call) { call.driver.Away(call.arguments.Number()); }},
    {"restart", [](Call call) { call.driver.Restart(call.arguments.DurationOr(0.0)); }},
    {"kill-restart", [](Call call) { call.driver.KillAndRestart(call.arguments.DurationOr(0.0)); }},
    {"service", SwitchService},
    {"repeat", Repeat},
    {"shot", [](Call call) { call.driver.Shot(call.arguments.Word()); }},
    {"dump", [](Call call) { call.output << call.driver.Dump() << std::endl; }},
    {"kill", [](Call) { std::_Exit(EXIT_SUCCESS); }},
    {"expect-open", [](Call call) { ExpectOpen(call, true); }},
    {"expect-closed", [](Call call) { ExpectOpen(call, false); }},
    {"expect-target", [](Call call) { ExpectReachable(call, true); }},
    {"expect-no-target", [](Call call) { ExpectReachable(call, false); }},
    {"expect-text", ExpectText},
    {"expect-preference", ExpectPreference},
    {"expect-no-errors", ExpectNoErrors},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& output) {
    Arguments arguments(line);
    // A `#` starts a comment only as the first character that is not blank; further along it
    // belongs to the arguments.
    if (arguments.IsEmpty() || Strings::Trim(line).starts_with('#')) {
        return;
    }
    const std::string name = arguments.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    // Has to come before the call, as the end of the table is no command to run.
    Expect(command != std::end(kCommands), fmt::format("there is no command \"{}\"", name));
    command->run({driver, arguments, output});
    // Checked after the command has run, so `release now` releases first and fails afterwards.
    const std::string surplus = arguments.Rest();
    Expect(surplus.empty(), fmt::format("{} does not take \"{}\"", name, surplus));
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output) {
    std::string line;
    // Blank lines and comments count too, so the number matches the line in the script, starting
    // at 1.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunCommand(driver, line, output);
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

}  // namespace kelvario
