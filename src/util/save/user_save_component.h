#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "util/behaviour_singleton.h"
#include "util/save/default_value_helpers.h"

namespace kelvario {

namespace UserSaveKey {

// The index file, and its key that lists the names of all files.
inline constexpr const char* DefaultSaveFileName = "UserLog";
inline constexpr const char* SaveFileNames = "SaveFileNames";

// The launch setting "DesKey".
std::string DesKey();

}  // namespace UserSaveKey

// A second save store beside the settings: named values in memory, by file, written to the data folder as one line of
// Base64 over DES over gzip over JSON. Nothing is read or written by itself: call ReadAll first and SaveAll to keep.
// A file that cannot be read, decoded or written throws, and is left as it was.
class UserSaveComponent final : public BehaviourSingleton<UserSaveComponent> {
public:
    void SetDefaultValueHelper(std::unique_ptr<IDefaultValueHelper> helper) { _defaultValueHelper = std::move(helper); }

    bool HasKey(const std::string& key, const std::string& saveFileName) const;

    void SetObject(const std::string& key, Json value, const std::string& saveFileName);
    void SetInt(const std::string& key, int value, const std::string& file) { SetObject(key, value, file); }
    void SetLong(const std::string& key, std::int64_t value, const std::string& file) { SetObject(key, value, file); }
    void SetFloat(const std::string& key, float value, const std::string& file) { SetObject(key, value, file); }
    void SetDouble(const std::string& key, double value, const std::string& file) { SetObject(key, value, file); }
    void SetBool(const std::string& key, bool value, const std::string& file) { SetObject(key, value, file); }
    void SetString(const std::string& key, std::string value, const std::string& file) { SetObject(key, value, file); }

    // A value that the older store still holds moves into the file first, unless the file has one of its own.
    Json GetObject(const std::string& key, const Json& defaultValue, const std::string& saveFileName);

    // A value of another kind gives the default; any number serves for any other that can hold it.
    int GetInt(const std::string& key, int defaultValue, const std::string& saveFileName);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue, const std::string& saveFileName);
    float GetFloat(const std::string& key, float defaultValue, const std::string& saveFileName);
    double GetDouble(const std::string& key, double defaultValue, const std::string& saveFileName);
    bool GetBool(const std::string& key, bool defaultValue, const std::string& saveFileName);
    std::string GetString(const std::string& key, const std::string& defaultValue, const std::string& saveFileName);

    void SaveToFile(const std::string& saveFileName) const;
    void SaveAll();
    void ReadFromFile(const std::string& saveFileName);
    void ReadAll();

    static std::string EncryptDES(std::string_view text, std::string_view key);
    static std::string DecryptDES(std::string_view text, std::string_view key);
    static std::string Zip(std::string_view text);
    static std::string Unzip(std::string_view bytes);

    // Straight to the platform's preferences, without file or cache. A text that does not parse reads as 0 or false.
    static bool HasLocalKey(std::string_view key);
    static void SetLocalInt(std::string_view key, int value);
    static int GetLocalInt(std::string_view key, int defaultValue);
    static void SetLocalFloat(std::string_view key, float value);
    static float GetLocalFloat(std::string_view key, float defaultValue);
    static void SetLocalString(std::string_view key, std::string_view value);
    static std::string GetLocalString(std::string_view key, std::string_view defaultValue);
    static void SetLocalBool(std::string_view key, bool value);
    static bool GetLocalBool(std::string_view key, bool defaultValue);
    static void SetLocalLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLocalLong(std::string_view key, std::int64_t defaultValue);
    static void SetLocalDouble(std::string_view key, double value);
    static double GetLocalDouble(std::string_view key, double defaultValue);
    static void SetLocalObject(std::string_view key, const Json& object);

    template <typename T>
    static T GetLocalObject(std::string_view key, T defaultValue) {
        const std::string text = GetLocalString(key, "");
        return text.empty() ? defaultValue : Json::parse(text).get<T>();
    }

private:
    void TakeOver(const std::string& key, const Json& sample, const std::string& saveFileName);

    // An object of files, each an object of values.
    Json _saveCache = Json::object();
    std::unique_ptr<IDefaultValueHelper> _defaultValueHelper;
};

}  // namespace kelvario
