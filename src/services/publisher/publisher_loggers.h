#pragma once

#include <exception>
#include <string_view>

namespace kelvario {

// The console lines of one of the publisher's libraries: "<prefix> <tag> <text>", printed only while that library's
// verbose logging is on.
class PublisherLogger {
public:
    constexpr PublisherLogger(std::string_view prefix, bool (*isVerbose)())
        : m_Prefix(prefix), m_IsVerbose(isVerbose) {}

    bool IsOn() const { return m_IsVerbose(); }

    void D(std::string_view tag, std::string_view text) const;
    void UserDebug(std::string_view tag, std::string_view text) const { D(tag, text); }
    void W(std::string_view tag, std::string_view text) const;
    void E(std::string_view tag, std::string_view text) const;
    void E(std::string_view tag, std::string_view text, const std::exception& exception) const;

private:
    std::string_view m_Prefix;
    bool (*m_IsVerbose)();
};

// Of the event logger.
extern const PublisherLogger DebugLogger;
// Of the SDK and its user service.
extern const PublisherLogger QuillonLogger;

}  // namespace kelvario
