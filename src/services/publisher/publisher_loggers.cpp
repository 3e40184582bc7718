/*
 * Prints the lines of the publisher's libraries to the game log, asking before each line whether
 * that library is verbose.
 */
#include "services/publisher/publisher_loggers.h"

#include "engine/core/log.h"
#include "services/publisher/qn_logger_sdk.h"
#include "services/publisher/quillon_sdk.h"

namespace kelvario {

// Constant initialization makes both loggers usable from other static initializers. The singletons
// are reached only when a line is logged, so a change of the verbose flag takes effect at once.
constinit const PublisherLogger DebugLogger("[QNLogger]", [] { return QNLoggerSDK::Instance().IsVerboseLogging(); });
constinit const PublisherLogger QuillonLogger("[QuillonUserService]",
                                              [] { return QuillonSdk::Instance().IsVerboseLogging(); });

void PublisherLogger::D(std::string_view tag, std::string_view text) const {
    if (IsOn()) {
        Log::Info("{} {} {}", m_Prefix, tag, text);
    }
}

void PublisherLogger::W(std::string_view tag, std::string_view text) const {
    if (IsOn()) {
        Log::Warning("{} {} {}", m_Prefix, tag, text);
    }
}

void PublisherLogger::E(std::string_view tag, std::string_view text) const {
    if (IsOn()) {
        Log::Error("{} {} {}", m_Prefix, tag, text);
    }
}

void PublisherLogger::E(std::string_view tag, std::string_view text, const std::exception& exception) const {
    // The exception's text goes on a line of its own, and the other E decides whether to print.
    E(tag, fmt::format("{}\n{}", text, exception.what()));
}

}  // namespace kelvario
