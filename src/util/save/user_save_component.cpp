/*
 * Keeps saved values in one JSON object that maps a save file's name to an object of keys and
 * values. Getters and setters work on this cache, and a file is read or written as a whole, so
 * ReadAll belongs before the first save. On the way to disk the text is compressed, encrypted and
 * encoded, and reading undoes this in reverse order. A value that an older store still holds is
 * moved into its file when it is first read. The local functions bypass the cache and use the
 * platform's preferences directly.
 */
#include "util/save/user_save_component.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/codecs.h"
#include "engine/platform/preferences.h"
#include "framework/base/framework_error.h"
#include "framework/config/launch_settings.h"
#include "framework/io/file_system_component.h"
#include "framework/io/safe_path.h"

namespace kelvario {

using UserSaveKey::DefaultSaveFileName;
using UserSaveKey::SaveFileNames;

// Reading needs the same key as writing, so changing this setting makes existing save files
// unreadable.
std::string UserSaveKey::DesKey() {
    return LaunchSettings::Get("DesKey");
}

bool UserSaveComponent::HasKey(const std::string& key, const std::string& saveFileName) const {
    return JsonUtility::Member(_saveCache, saveFileName).contains(key);
}

// Changes the cache alone; the value reaches the disk with the next SaveToFile or SaveAll. The
// first key of a new file creates its object.
void UserSaveComponent::SetObject(const std::string& key, Json value, const std::string& saveFileName) {
    _saveCache[saveFileName][key] = std::move(value);
}

// The older store is asked on each read. After a takeover it no longer has the key; a value that
// could not be converted stays there and is tried again next time.
Json UserSaveComponent::GetObject(const std::string& key, const Json& defaultValue, const std::string& saveFileName) {
    if (_defaultValueHelper && _defaultValueHelper->HasKey(key)) {
        TakeOver(key, defaultValue, saveFileName);
    }
    // HasKey comes first because indexing a missing key would add a null member to the cache.
    return HasKey(key, saveFileName) ? _saveCache[saveFileName][key] : defaultValue;
}

// The default also serves as the sample that tells a takeover to expect a number. A value of
// another kind, or one that AsInt cannot give, yields the default.
int UserSaveComponent::GetInt(const std::string& key, int defaultValue, const std::string& saveFileName) {
    const Json value = GetObject(key, defaultValue, saveFileName);
    return value.is_number() ? JsonUtility::AsInt(value).value_or(defaultValue) : defaultValue;
}

std::int64_t UserSaveComponent::GetLong(const std::string& key, std::int64_t defaultValue,
                                        const std::string& saveFileName) {
    const Json value = GetObject(key, defaultValue, saveFileName);
    return value.is_number() ? JsonUtility::AsLong(value).value_or(defaultValue) : defaultValue;
}

// Widening the default to double and narrowing it again does not change it.
float UserSaveComponent::GetFloat(const std::string& key, float defaultValue, const std::string& saveFileName) {
    return static_cast<float>(GetDouble(key, defaultValue, saveFileName));
}

double UserSaveComponent::GetDouble(const std::string& key, double defaultValue, const std::string& saveFileName) {
    const Json value = GetObject(key, defaultValue, saveFileName);
    return value.is_number() ? value.get<double>() : defaultValue;
}

// A cached number does not count as a boolean here; numbers are converted just during a takeover.
bool UserSaveComponent::GetBool(const std::string& key, bool defaultValue, const std::string& saveFileName) {
    const Json value = GetObject(key, defaultValue, saveFileName);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

std::string UserSaveComponent::GetString(const std::string& key, const std::string& defaultValue,
                                         const std::string& saveFileName) {
    const Json value = GetObject(key, defaultValue, saveFileName);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void UserSaveComponent::SaveToFile(const std::string& saveFileName) const {
    // A file that is not in the cache is left untouched on the disk.
    if (_saveCache.contains(saveFileName)) {
        FileSystemComponent::WriteFile(saveFileName,
                                       EncryptDES(JsonUtility::Write(_saveCache[saveFileName]), UserSaveKey::DesKey()));
    }
}

void UserSaveComponent::SaveAll() {
    Preferences::Save();
    // This placeholder makes sure that the default file is in the cache before the names are
    // gathered. If only "A" was set, the list still names both files, and the default file is
    // written with the list that ReadAll needs.
    SetObject(SaveFileNames, Json::array(), DefaultSaveFileName);
    std::vector<std::string> names;
    for (const auto& file : _saveCache.items()) {
        names.push_back(file.key());
    }
    SetObject(SaveFileNames, names, DefaultSaveFileName);
    for (const std::string& name : names) {
        SaveToFile(name);
    }
}

// Uses the first line of the file. A missing or empty file changes nothing in the cache, and
// neither does one that fails to parse, since the exception comes before the assignment.
void UserSaveComponent::ReadFromFile(const std::string& saveFileName) {
    const std::string bytes = FileSystemComponent::ReadFile(saveFileName).value_or("");
    const std::string line = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (line.empty()) {
        return;
    }
    std::optional<Json> values = JsonUtility::ParseObject(DecryptDES(line, UserSaveKey::DesKey()));
    if (!values) {
        throw FrameworkError("The save file '{}' holds no JSON object.", saveFileName);
    }
    // Replaces the file's whole object, so values that were set but not saved are dropped.
    _saveCache[saveFileName] = std::move(*values);
}

void UserSaveComponent::ReadAll() {
    // Must come first, because the default file holds the list of the others.
    ReadFromFile(DefaultSaveFileName);
    const std::vector<Json> listed =
        JsonUtility::GetArray(JsonUtility::Member(_saveCache, DefaultSaveFileName), SaveFileNames);
    for (const Json& entry : listed) {
        // SaveAll lists the default file too, and it has just been read.
        if (!entry.is_string() || entry == DefaultSaveFileName) {
            continue;
        }
        const auto name = entry.get<std::string>();
        // The name comes from the content of a file, so it is checked before it is used as a path.
        // A rejected name does not stop the rest from being read.
        if (SafePath::StaysInside(name)) {
            ReadFromFile(name);
        } else {
            Log::Error("The save file '{}' lies outside the data folder and is skipped.", name);
        }
    }
}

// Compression comes first, since encrypted bytes hardly shrink. Base64 comes last and turns the
// result into text, which ReadFromFile takes as a line.
std::string UserSaveComponent::EncryptDES(std::string_view text, std::string_view key) {
    return Base64::Encode(Cipher::EncryptDes(Zip(text), key, key));
}

std::string UserSaveComponent::DecryptDES(std::string_view text, std::string_view key) {
    return Unzip(Cipher::DecryptDes(Base64::Decode(text), key, key));
}

std::string UserSaveComponent::Zip(std::string_view text) {
    return Gzip::Compress(text);
}

std::string UserSaveComponent::Unzip(std::string_view bytes) {
    return Gzip::Decompress(bytes);
}

// The old value is deleted last, once the file that replaces it is on the disk, so a failure on the way loses nothing.
void UserSaveComponent::TakeOver(const std::string& key, const Json& sample, const std::string& saveFileName) {
    // SaveToFile below rewrites the whole file, so without this read the other keys on the disk
    // would be lost. It also shows whether the file already has the key.
    if (!_saveCache.contains(saveFileName)) {
        ReadFromFile(saveFileName);
    }
    // A value already in the save file wins; the old one is then just deleted.
    if (!HasKey(key, saveFileName)) {
        std::optional<Json> value = _defaultValueHelper->GetObject(key, sample);
        if (!value) {
            // Nothing has been deleted yet, so the old value stays and GetObject gives the
            // default.
            return;
        }
        SetObject(key, std::move(*value), saveFileName);
    }
    SaveToFile(saveFileName);
    _defaultValueHelper->DeleteKey(key);
    _defaultValueHelper->Save();
}

bool UserSaveComponent::HasLocalKey(std::string_view key) {
    return Preferences::HasKey(key);
}

// This and the other local setters leave it to SaveAll to call Preferences::Save.
void UserSaveComponent::SetLocalInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

int UserSaveComponent::GetLocalInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void UserSaveComponent::SetLocalFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

float UserSaveComponent::GetLocalFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

void UserSaveComponent::SetLocalString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

std::string UserSaveComponent::GetLocalString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void UserSaveComponent::SetLocalBool(std::string_view key, bool value) {
    SetLocalString(key, value ? "True" : "False");
}

// The default takes the same way as a stored text, so a missing key gives it back. Case and outer
// blanks do not matter, but a stored "1" reads as false.
bool UserSaveComponent::GetLocalBool(std::string_view key, bool defaultValue) {
    return Strings::ToLower(Strings::Trim(GetLocalString(key, defaultValue ? "True" : "False"))) == "true";
}

void UserSaveComponent::SetLocalLong(std::string_view key, std::int64_t value) {
    SetLocalString(key, std::to_string(value));
}

// The default stands for a missing key alone; a stored text that is no number gives 0.
std::int64_t UserSaveComponent::GetLocalLong(std::string_view key, std::int64_t defaultValue) {
    return HasLocalKey(key) ? Numbers::Parse<std::int64_t>(GetLocalString(key, "")).value_or(0) : defaultValue;
}

void UserSaveComponent::SetLocalDouble(std::string_view key, double value) {
    SetLocalString(key, Numbers::General(value));
}

double UserSaveComponent::GetLocalDouble(std::string_view key, double defaultValue) {
    return HasLocalKey(key) ? Numbers::Parse<double>(GetLocalString(key, "")).value_or(0) : defaultValue;
}

// Stored as JSON text under one key, so GetLocalString returns it unparsed.
void UserSaveComponent::SetLocalObject(std::string_view key, const Json& object) {
    SetLocalString(key, JsonUtility::Write(object));
}

}  // namespace kelvario
