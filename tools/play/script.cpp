#include "play/script.h"

#include <fmt/format.h>

#include <cstdlib>
#include <istream>
#include <ostream>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "play/driver.h"

namespace kelvario {
namespace {

// No script has a reason for more seconds or units than this.
constexpr double kLargestNumber = 1e10;

// The arguments of one command, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_Text(Strings::Trim(text)) {}

    bool IsEmpty() const { return m_Text.empty(); }

    // Double quotes keep a word with spaces together.
    std::string Word() {
        if (IsEmpty()) {
            throw PlayError("an argument is missing");
        }
        const bool quoted = m_Text.starts_with('"');
        m_Text.remove_prefix(quoted ? 1 : 0);
        const std::string_view word = m_Text.substr(0, m_Text.find_first_of(quoted ? "\"" : " \t"));
        m_Text = Strings::Trim(m_Text.substr(std::min(word.size() + 1, m_Text.size())));
        return std::string(word);
    }

    double Number() {
        const std::string word = Word();
        const auto number = Numbers::Parse<double>(word);
        if (!number || !(std::abs(*number) <= kLargestNumber)) {
            throw PlayError(fmt::format("\"{}\" is no number", word));
        }
        return *number;
    }

    double Duration() {
        const double seconds = Number();
        if (seconds < 0.0) {
            throw PlayError("a duration cannot be negative");
        }
        return seconds;
    }

    double DurationOr(double fallback) { return IsEmpty() ? fallback : Duration(); }
    std::string Rest() { return std::string(std::exchange(m_Text, {})); }

private:
    std::string_view m_Text;
};

struct Call {
    Driver& driver;
    Arguments& arguments;
    std::ostream& output;
};

void Expect(bool holds, const std::string& complaint) {
    if (!holds) {
        throw PlayError(complaint);
    }
}

void ExpectText(Call call) {
    const std::string target = call.arguments.Word();
    const std::string wanted = call.arguments.Rest();
    const std::string shown = call.driver.TextOf(target);
    Expect(!shown.empty() && shown.find(wanted) != std::string::npos,
           fmt::format("{} shows \"{}\", not \"{}\"", target, shown, wanted));
}

void ExpectPreference(Call call) {
    const std::string key = call.arguments.Word();
    const std::string relation = call.arguments.Word();
    const auto found = Preferences::All().find(key);
    Expect(found != Preferences::All().end(), fmt::format("there is no preference {}", key));
    const std::string value = std::visit([](const auto& held) { return fmt::to_string(held); }, found->second);
    const std::string complaint = fmt::format("{} is \"{}\"", key, value);
    if (relation == "=") {
        Expect(value == call.arguments.Rest(), complaint);
        return;
    }
    Expect(relation == "<" || relation == ">", "the relation must be =, < or >");
    const double bound = call.arguments.Number();
    const auto number = Numbers::Parse<double>(value);
    Expect(number && (relation == "<" ? *number < bound : *number > bound), complaint);
}

void ExpectOpen(Call call, bool open) {
    const std::string form = call.arguments.Word();
    Expect(call.driver.IsOpen(form) == open, fmt::format("{} is {}", form, open ? "not open" : "open"));
}

void ExpectReachable(Call call, bool reachable) {
    const std::string target = call.arguments.Word();
    Expect(call.driver.CanReach(target) == reachable,
           fmt::format("{} {} be reached", target, reachable ? "cannot" : "can"));
}

void ExpectNoErrors(Call call) {
    const auto errors = call.driver.Errors();
    Expect(errors.empty(), fmt::format("errors were logged: {}", fmt::join(errors, " | ")));
}

void Until(Call call, void (Driver::*wait)(std::string_view, double)) {
    const std::string name = call.arguments.Word();
    (call.driver.*wait)(name, call.arguments.DurationOr(Driver::kDefaultLimitSeconds));
}

void Hold(Call call) {
    const std::string target = call.arguments.Word();
    call.driver.Hold(target, call.arguments.Duration());
}

void SwitchService(Call call) {
    const std::string state = call.arguments.Word();
    Expect(state == "on" || state == "off", fmt::format("service takes on or off, not \"{}\"", state));
    call.driver.SetServiceRunning(state == "on");
}

void Drag(Call call) {
    const std::string target = call.arguments.Word();
    call.driver.Drag(target,
                     {static_cast<float>(call.arguments.Number()), static_cast<float>(call.arguments.Number())});
}

void TapIfReachable(Call call) {
    if (const std::string target = call.arguments.Word(); call.driver.CanReach(target)) {
        call.driver.Tap(target);
    }
}

void Repeat(Call call) {
    const int times = Numbers::ToInt(call.arguments.Number());
    const auto commands = Strings::Split(call.arguments.Rest(), ';');
    for (int i = 0; i < times; ++i) {
        for (const std::string& command : commands) {
            RunCommand(call.driver, command, call.output);
        }
    }
}

struct Command {
    std::string_view name;
    void (*run)(Call);
};

constexpr Command kCommands[] = {
    {"wait", [](Call call) { call.driver.Wait(call.arguments.Duration()); }},
    {"until", [](Call call) { Until(call, &Driver::Until); }},
    {"until-target", [](Call call) { Until(call, &Driver::UntilReachable); }},
    {"tap", [](Call call) { call.driver.Tap(call.arguments.Word()); }},
    {"try-tap", TapIfReachable},
    {"hold", Hold},
    {"press", [](Call call) { call.driver.Press(call.arguments.Word()); }},
    {"release", [](Call call) { call.driver.Release(); }},
    {"drag", Drag},
    {"type", [](Call call) { call.driver.Type(call.arguments.Rest()); }},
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
    if (arguments.IsEmpty() || Strings::Trim(line).starts_with('#')) {
        return;
    }
    const std::string name = arguments.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    Expect(command != std::end(kCommands), fmt::format("there is no command \"{}\"", name));
    command->run({driver, arguments, output});
    const std::string surplus = arguments.Rest();
    Expect(surplus.empty(), fmt::format("{} does not take \"{}\"", name, surplus));
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunCommand(driver, line, output);
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

}  // namespace kelvario
