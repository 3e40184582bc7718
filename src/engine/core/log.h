#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// The game's log: standard error, and a rotated file once there is a data folder. Any thread may write to it.
namespace kelvario::Log {

enum class Level { Debug, Info, Warning, Error, Fatal };

void Write(Level level, std::string_view message);
bool IsEnabled(Level level);

// Lines below this level are dropped. A run starts at Info.
void SetLevel(Level level);

// Lines below this level go to the file only. A run starts at Warning.
void SetConsoleLevel(Level level);
void OpenFile(const std::string& path);

// The first error lines of this run, for the driver and the tests.
std::vector<std::string> Errors();
void ClearErrors();

template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled(level)) {
        Write(level, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, std::forward<Args>(args)...);
}

template <class... Args>
void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Fatal, format, std::forward<Args>(args)...);
}

}  // namespace kelvario::Log
