#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace kelvario {

// An amount that goes out without its fraction. It stays a double: cash outgrows every integer type.
struct Floored {
    constexpr Floored(double amount) : value(amount) {}
    double value;
};

using AnalyticsValue = std::variant<bool, int, std::int64_t, double, Floored, std::string_view>;

struct AnalyticsParameter {
    std::string_view key;
    AnalyticsValue value;
};

// Sends an event with the base parameters followed by its own.
void SendAnalyticsEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters);

// One row of the table of analytics events: a name and a key for each argument. Calling the row sends the event.
template <class... Arguments>
class AnalyticsEvent {
    template <class>
    using KeyOf = std::string_view;

public:
    constexpr explicit AnalyticsEvent(std::string_view name, KeyOf<Arguments>... keys)
        : m_Name(name), m_Keys{keys...} {}

    void operator()(Arguments... arguments) const {
        [[maybe_unused]] std::size_t index = 0;
        const std::array<AnalyticsParameter, sizeof...(Arguments)> parameters{
            AnalyticsParameter{m_Keys[index++], arguments}...};
        SendAnalyticsEvent(m_Name, parameters);
    }

private:
    std::string_view m_Name;
    std::array<std::string_view, sizeof...(Arguments)> m_Keys;
};

}  // namespace kelvario
