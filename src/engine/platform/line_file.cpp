/*
 * Writes lines through a rotating spdlog sink, which adds the line ends. Without a sink, because
 * the path was empty or a write failed, Append does nothing.
 */
#include "engine/platform/line_file.h"

#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>

namespace kelvario {

LineFile::LineFile(const std::string& path, std::size_t maxBytes) {
    if (path.empty()) {
        return;
    }
    try {
        m_Sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, kOlderFiles);
        // Leaves out spdlog's usual time and level.
        m_Sink->set_pattern("%v");
    } catch (const spdlog::spdlog_ex& error) {
        Log::Warning("{}", error.what());
    }
}

void LineFile::Append(std::string_view line) {
    if (!m_Sink) {
        return;
    }
    try {
        m_Sink->log({"", spdlog::level::info, {line.data(), line.size()}});
        m_Sink->flush();
    } catch (const spdlog::spdlog_ex& error) {
        m_Sink.reset();
        Log::Warning("{}", error.what());
    }
}

}  // namespace kelvario
