/*
 * Reads values that older stores hold and converts them to the kind of JSON value that the
 * caller's sample has. Both helpers bring a stored value into text first and let AsKindOf
 * interpret it; the settings helper falls back on the preferences.
 */
#include "util/save/default_value_helpers.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "framework/base/framework.h"
#include "framework/setting/setting_component.h"

namespace kelvario {
namespace {

SettingComponent& Settings() {
    return Framework::Require<SettingComponent>();
}

// The older stores write a boolean as "True" and "False", or as a number.
std::optional<Json> AsKindOf(const Json& sample, const std::string& text) {
    // A text is taken as it stands and not parsed, so a stored "12" remains a string.
    if (sample.is_string() || sample.is_null()) {
        return Json(text);
    }
    // JSON knows just the lower-case words, so "True" has to become "true" before it can be
    // parsed.
    const std::optional<Json> value = JsonUtility::Parse(sample.is_boolean() ? Strings::ToLower(text) : text);
    if (!value) {
        return std::nullopt;
    }
    // With a boolean sample a stored "1" gives true and "0" gives false.
    if (sample.is_boolean() && value->is_number()) {
        return Json(*value != 0);
    }
    // Numbers are not compared by exact type, so a sample of 0 accepts 2.5. Other kinds must
    // match: an array does not pass for an object.
    const bool fits = sample.is_number() ? value->is_number() : value->type() == sample.type();
    return fits ? value : std::nullopt;
}

std::string AsText(const std::string& text) {
    return text;
}

std::string AsText(std::int64_t value) {
    return std::to_string(value);
}

std::string AsText(double value) {
    return Numbers::Print(value);
}

}  // namespace

bool PreferenceValueHelper::HasKey(const std::string& key) const {
    return Preferences::HasKey(key);
}

void PreferenceValueHelper::DeleteKey(const std::string& key) {
    Preferences::DeleteKey(key);
}

void PreferenceValueHelper::Save() {
    Preferences::Save();
}

// Stored numbers are printed and parsed again, so they follow the same rules as texts.
std::optional<Json> PreferenceValueHelper::GetObject(const std::string& key, const Json& sample) const {
    const auto stored = Preferences::All().find(key);
    if (stored == Preferences::All().end()) {
        return std::nullopt;
    }
    return AsKindOf(sample, std::visit([](const auto& value) { return AsText(value); }, stored->second));
}

bool SettingValueHelper::HasKey(const std::string& key) const {
    return Settings().HasSetting(key);
}

void SettingValueHelper::DeleteKey(const std::string& key) {
    Settings().RemoveSetting(key);
}

void SettingValueHelper::Save() {
    Settings().Save();
}

std::optional<Json> SettingValueHelper::GetObject(const std::string& key, const Json& sample) const {
    // A preference that the settings store did not write may be a number, which the store would read as no text.
    const std::string text = Settings().GetString(key);
    // A text that is there but cannot be read as the sample's kind gives nothing; the preferences
    // are not asked then.
    return text.empty() ? PreferenceValueHelper().GetObject(key, sample) : AsKindOf(sample, text);
}

}  // namespace kelvario
