#pragma once

#include "engine/platform/preferences.h"

#include <memory>

namespace kelvario {

// The preferences of one folder: "preferences.db" and, beside it, a last good copy that receives every flush after
// the main file has taken it. When the main file is damaged or gone, the copy takes its place.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.db";
    static constexpr std::string_view kCopyName = "preferences.last-good.db";

    // With an empty folder the values live in memory only.
    explicit PreferenceStore(const std::string& folder);
    ~PreferenceStore();

    const PreferenceMap& Values() const { return m_Values; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    bool Flush();

private:
    class File;

    void UpdateCopy();

    PreferenceMap m_Values;
    bool m_HasChanges = false;
    std::unique_ptr<File> m_File;
    std::unique_ptr<File> m_Copy;
};

}  // namespace kelvario
