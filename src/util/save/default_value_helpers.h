#pragma once

#include <optional>
#include <string>

#include "engine/platform/json_fwd.h"

namespace kelvario {

// An older store whose values the UserSaveComponent takes over when they are first read.
class IDefaultValueHelper {
public:
    virtual ~IDefaultValueHelper() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Save() = 0;

    // The stored value as the kind of value that the sample is. Nothing when it cannot be read as that kind; it is then
    // left where it is.
    virtual std::optional<Json> GetObject(const std::string& key, const Json& sample) const = 0;
};

// Takes values over from the platform's preferences.
class PreferenceValueHelper final : public IDefaultValueHelper {
public:
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    std::optional<Json> GetObject(const std::string& key, const Json& sample) const override;
};

// Takes values over from the settings store.
class SettingValueHelper final : public IDefaultValueHelper {
public:
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    std::optional<Json> GetObject(const std::string& key, const Json& sample) const override;
};

}  // namespace kelvario
