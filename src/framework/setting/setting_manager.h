#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/setting/setting_text.h"

namespace kelvario {

// A place where settings are kept, all of them as text.
class SettingHelperBase {
public:
    virtual ~SettingHelperBase() = default;

    // A store that cannot list its entries answers -1 and no names.
    virtual int Count() const = 0;
    virtual std::vector<std::string> GetAllSettingNames() const = 0;

    virtual bool Load() = 0;
    virtual bool Save() = 0;

    virtual bool HasSetting(std::string_view name) const = 0;
    virtual bool RemoveSetting(std::string_view name) = 0;
    virtual void RemoveAllSettings() = 0;

    virtual std::optional<std::string> GetString(std::string_view name) const = 0;
    virtual void SetString(std::string_view name, std::string_view value) = 0;

    // What a number that was never stored reads as when the caller gives no default.
    virtual std::string_view MissingNumberText() const = 0;
};

// Typed values over a helper's texts. T is bool, int, std::int64_t, float, double or std::string. Every failure throws:
// a missing helper, an empty name, a text that is not of the asked type.
class SettingManager {
public:
    void SetSettingHelper(std::unique_ptr<SettingHelperBase> helper);

    int Count() const { return Helper().Count(); }
    std::vector<std::string> GetAllSettingNames() const { return Helper().GetAllSettingNames(); }
    bool Load() { return Helper().Load(); }
    bool Save() { return Helper().Save(); }
    bool HasSetting(std::string_view name) const { return HelperFor(name).HasSetting(name); }
    bool RemoveSetting(std::string_view name) { return HelperFor(name).RemoveSetting(name); }
    void RemoveAllSettings() { Helper().RemoveAllSettings(); }

    template <typename T>
    T Get(std::string_view name, std::optional<T> defaultValue = std::nullopt) const {
        const SettingHelperBase& helper = HelperFor(name);
        const std::optional<std::string> text = helper.GetString(name);
        if (!text && defaultValue) {
            return *defaultValue;
        }
        T value{};
        SettingText::Decode(text ? std::string_view(*text) : helper.MissingNumberText(), value);
        return value;
    }

    template <typename T>
    void Set(std::string_view name, const T& value) {
        HelperFor(name).SetString(name, SettingText::Encode(value));
    }

    static void CheckName(std::string_view name);

private:
    SettingHelperBase& Helper() const;
    SettingHelperBase& HelperFor(std::string_view name) const;

    std::unique_ptr<SettingHelperBase> m_SettingHelper;
};

}  // namespace kelvario
