#pragma once

#include <iosfwd>
#include <string_view>

namespace kelvario {

class Driver;

// Runs one line of a play script; `dump` writes to `output`. Throws what the command throws.
void RunCommand(Driver& driver, std::string_view line, std::ostream& output);

// Runs each line before it reads the next. Throws a PlayError that begins with "name:line: ".
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

}  // namespace kelvario
