/*
 * Stores each configuration value converted in advance to bool, int, float and text, so a getter
 * only picks a field. Both parsers collect a whole asset into a map before AddAll touches the
 * entries, so a read that throws leaves them as they were. The outcome of a read is passed on as
 * an event with this component as the sender.
 */
#include "framework/config/config_component.h"

#include "engine/core/numbers.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/event/event_component.h"
#include "framework/io/binary_reader.h"
#include "framework/io/text_lines.h"

namespace kelvario {

bool ConfigComponent::GetBool(std::string_view name, bool defaultValue) const {
    return HasConfig(name) ? GetBool(name) : defaultValue;
}

// The default covers only a missing name. An entry added from text that is not a number still
// yields 0.
int ConfigComponent::GetInt(std::string_view name, int defaultValue) const {
    return HasConfig(name) ? GetInt(name) : defaultValue;
}

float ConfigComponent::GetFloat(std::string_view name, float defaultValue) const {
    return HasConfig(name) ? GetFloat(name) : defaultValue;
}

std::string ConfigComponent::GetString(std::string_view name, std::string_view defaultValue) const {
    return HasConfig(name) ? GetString(name) : std::string(defaultValue);
}

bool ConfigComponent::AddConfig(std::string_view name, std::string_view value) {
    // Only these two spellings make the bool true: "1" gives false as a bool and 1 as an int.
    return AddConfig(name, value == "true" || value == "True", Numbers::Parse<int>(value).value_or(0),
                     Numbers::Parse<float>(value).value_or(0), value);
}

bool ConfigComponent::AddConfig(std::string_view name, bool boolValue, int intValue, float floatValue,
                                std::string_view stringValue) {
    return m_Entries.emplace(name, Entry{boolValue, intValue, floatValue, std::string(stringValue)}).second;
}

void ConfigComponent::ParseBytes(std::string_view bytes) {
    std::map<std::string, std::string> values;
    for (BinaryReader reader(bytes); !reader.AtEnd();) {
        // The name is read in a statement of its own, because an assignment evaluates its right
        // side first and would otherwise take the value for the name. A name that occurs twice
        // keeps its last value.
        const std::string name = reader.ReadString();
        values[name] = reader.ReadString();
    }
    AddAll(values);
}

void ConfigComponent::ParseText(std::string_view text) {
    AddAll(TextLines::ParseNamedValues(text));
}

const ConfigComponent::Entry& ConfigComponent::Require(std::string_view name) const {
    const auto found = m_Entries.find(name);
    if (found == m_Entries.end()) {
        throw FrameworkError("There is no config named '{}'.", name);
    }
    return found->second;
}

void ConfigComponent::AddAll(const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        // AddConfig refuses a taken name, so the old entry goes first and a later asset overrides
        // an earlier one.
        RemoveConfig(name);
        AddConfig(name, value);
    }
}

void ConfigComponent::OnReadDataSuccess(const std::string& dataAssetName, float duration, const std::any& userData) {
    Framework::Require<EventComponent>().Fire(this,
                                              LoadConfigSuccessEventArgs::Create(dataAssetName, duration, userData));
}

void ConfigComponent::OnReadDataFailure(const std::string& dataAssetName, const std::string& errorMessage,
                                        const std::any& userData) {
    Framework::Require<EventComponent>().Fire(
        this, LoadConfigFailureEventArgs::Create(dataAssetName, errorMessage, userData));
}

}  // namespace kelvario
