#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/framework_component.h"
#include "framework/data_table/data_provider.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

struct LoadConfigSuccessEventArgs : GameEvent<LoadConfigSuccessEventArgs> {
    std::string ConfigAssetName{};
    float Duration{};
    std::any UserData{};
};

struct LoadConfigFailureEventArgs : GameEvent<LoadConfigFailureEventArgs> {
    std::string ConfigAssetName{};
    std::string ErrorMessage{};
    std::any UserData{};
};

// Reports of a dictionary of translated texts. The game is in English only so far, so nothing raises them yet.
struct LoadDictionarySuccessEventArgs : GameEvent<LoadDictionarySuccessEventArgs> {
    std::string DictionaryAssetName{};
    float Duration{};
    std::any UserData{};
};

struct LoadDictionaryFailureEventArgs : GameEvent<LoadDictionaryFailureEventArgs> {
    std::string DictionaryAssetName{};
    std::string ErrorMessage{};
    std::any UserData{};
};

// Read-only values that ship with the game. ReadData adds the entries of a configuration asset: as text, a
// "name = value" on each line, with # comments; as bytes, pairs of length-prefixed strings.
class ConfigComponent final : public FrameworkComponent, public DataProvider {
public:
    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool HasConfig(std::string_view name) const { return m_Entries.contains(name); }

    // Without a default, a missing name throws.
    bool GetBool(std::string_view name) const { return Require(name).boolValue; }
    int GetInt(std::string_view name) const { return Require(name).intValue; }
    float GetFloat(std::string_view name) const { return Require(name).floatValue; }
    std::string GetString(std::string_view name) const { return Require(name).stringValue; }

    bool GetBool(std::string_view name, bool defaultValue) const;
    int GetInt(std::string_view name, int defaultValue) const;
    float GetFloat(std::string_view name, float defaultValue) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;

    // False when the name is taken. The first form reads the text as each type that it can be.
    bool AddConfig(std::string_view name, std::string_view value);
    bool AddConfig(std::string_view name, bool boolValue, int intValue, float floatValue, std::string_view stringValue);
    bool RemoveConfig(std::string_view name) { return m_Entries.erase(std::string(name)) > 0; }
    void RemoveAllConfigs() { m_Entries.clear(); }

    void ParseBytes(std::string_view bytes) override;
    void ParseText(std::string_view text) override;

private:
    struct Entry {
        bool boolValue;
        int intValue;
        float floatValue;
        std::string stringValue;
    };

    const Entry& Require(std::string_view name) const;
    void AddAll(const std::map<std::string, std::string>& values);

    void OnReadDataSuccess(const std::string& dataAssetName, float duration, const std::any& userData) override;
    void OnReadDataFailure(const std::string& dataAssetName, const std::string& errorMessage,
                           const std::any& userData) override;

    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace kelvario
