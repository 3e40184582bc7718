/*
 * Sends lines to a spdlog logger that writes to standard error and, after OpenFile, also to a
 * rotating file. The logger, its sinks and the kept errors live together in LogState. Write,
 * OpenFile and the error calls share its mutex; level checks and changes go without it, since the
 * library holds levels in atomics.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "engine/core/run_state.h"

namespace kelvario::Log {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 2;
constexpr std::size_t kKeptErrors = 200;

spdlog::level::level_enum ToLibraryLevel(Level level) {
    // Relies on both enums rising in the same order: Debug is 0 and lands on debug, Fatal is 4 and
    // lands on critical.
    return static_cast<spdlog::level::level_enum>(spdlog::level::debug + static_cast<int>(level));
}

struct LogState {
    static constexpr bool kEndsLast = true;

    std::mutex mutex;
    // Declared before the logger, which is built from it.
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    spdlog::logger logger{"kelvario", console};
    std::vector<std::string> errors;

    LogState() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("[%l] %v");
        logger.flush_on(spdlog::level::warn);
    }
};

}  // namespace

void Write(Level level, std::string_view message) {
    LogState& state = RunState<LogState>();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(ToLibraryLevel(level), message);
    // Lines from direct callers such as Guarded are kept here even when SetLevel drops them from
    // the log.
    if (level >= Level::Error && state.errors.size() < kKeptErrors) {
        state.errors.emplace_back(message);
    }
}

bool IsEnabled(Level level) {
    return RunState<LogState>().logger.should_log(ToLibraryLevel(level));
}

void SetLevel(Level level) {
    RunState<LogState>().logger.set_level(ToLibraryLevel(level));
}

void SetConsoleLevel(Level level) {
    RunState<LogState>().console->set_level(ToLibraryLevel(level));
}

void OpenFile(const std::string& path) {
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kFileBytes, kOlderFiles);
        file->set_pattern("%Y-%m-%d %H:%M:%S [%l] %v");
        LogState& state = RunState<LogState>();
        const std::scoped_lock lock(state.mutex);
        state.logger.sinks().push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& error) {
        // The lock is released by now, which matters because Warning leads to Write and the same
        // non-recursive mutex.
        Warning("The log stays off the disk: {}", error.what());
    }
}

std::vector<std::string> Errors() {
    LogState& state = RunState<LogState>();
    const std::scoped_lock lock(state.mutex);
    return state.errors;
}

void ClearErrors() {
    LogState& state = RunState<LogState>();
    const std::scoped_lock lock(state.mutex);
    state.errors.clear();
}

}  // namespace kelvario::Log
