/*
 * Keeps the preferences in memory and saves them to a database file and a second copy. The
 * constructor loads the main file, or the copy when the main file is missing or damaged, and then
 * brings both up to date. Set and Delete change just the map and mark it; Flush writes the main
 * file first and the copy after it. Each File remembers the rows it holds and writes the
 * differences in one transaction.
 */
#include "engine/platform/preference_store.h"

#include "engine/core/log.h"
#include "engine/platform/database.h"

#include <filesystem>
#include <optional>
#include <type_traits>

namespace kelvario {

// One database file, and what it is known to hold, so that a write touches only the rows that differ.
class PreferenceStore::File {
public:
    // A damaged file is moved aside, and the file then counts as missing.
    explicit File(std::string path) : m_Path(std::move(path)) {
        if (!std::filesystem::exists(m_Path)) {
            return;
        }
        try {
            Read();
        } catch (const DatabaseError& error) {
            // An error other than damage leaves the file in its place and goes on to the caller.
            if (!error.IsDamage()) {
                throw;
            }
            SetAside(error.what());
        }
    }

    // Tells whether the database is open, not whether the disk has a file; the first write opens a
    // missing one.
    bool Exists() const { return m_Database.has_value(); }
    const PreferenceMap& Stored() const { return m_Stored; }

    void Write(const PreferenceMap& values) {
        try {
            WriteDifferences(values);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            SetAside(error.what());
            // SetAside has emptied m_Stored, so the second try writes every value into a new file.
            // If that fails too, the caller gets the error.
            WriteDifferences(values);
        }
    }

private:
    void Read() {
        // SQLite takes a file of one byte or none for a new database, and would write over it.
        if (std::filesystem::file_size(m_Path) <= 1) {
            throw DatabaseError(fmt::format("\"{}\": the file is empty", m_Path), true);
        }
        m_Database.emplace(m_Path);
        if (m_Database->Run("PRAGMA integrity_check(1)").at(0).Text(0) != "ok") {
            throw DatabaseError(fmt::format("\"{}\": the integrity check failed", m_Path), true);
        }
        for (const SqlRow& row : m_Database->Run("SELECT key, value FROM preferences")) {
            const auto keep = [&]<typename T>(const T& value) {
                // A null value is left out of the map.
                if constexpr (!std::is_same_v<T, std::monostate>) {
                    m_Stored.emplace(row.Text(0), value);
                }
            };
            std::visit(keep, row.columns[1]);
        }
    }

    void SetAside(std::string_view reason) {
        // Closes the database before its file is moved.
        m_Database.reset();
        m_Stored.clear();
        Log::Warning("A damaged save ({}) is kept as \"{}\".", reason, Database::MoveAside(m_Path));
    }

    void WriteDifferences(const PreferenceMap& values) {
        // A missing file is created even when there are no values to write.
        if (Exists() && values == m_Stored) {
            return;
        }
        if (!Exists()) {
            m_Database.emplace(m_Path);
        }
        // The table appears together with its first rows: a file is never a valid but empty save by accident.
        m_Database->Transaction([&] {
            // The value column has no type, so SQLite keeps numbers and texts in the kind they
            // were given.
            m_Database->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
            DeleteRowsMissingFrom(values);
            WriteChangedRows(values);
        });
        // Follows the transaction, so that after a failed write the next one still compares with
        // the rows that were there before.
        m_Stored = values;
    }

    void DeleteRowsMissingFrom(const PreferenceMap& values) {
        for (const auto& [key, value] : m_Stored) {
            if (!values.contains(key)) {
                m_Database->Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
    }

    // With a=1 and b=2 stored, writing b=3 and c=4 has deleted a by now; this replaces b and adds
    // c. A row with an equal value is not touched.
    void WriteChangedRows(const PreferenceMap& values) {
        for (const auto& [key, value] : values) {
            const auto stored = m_Stored.find(key);
            if (stored == m_Stored.end() || stored->second != value) {
                const SqlValue column = std::visit([](const auto& held) { return SqlValue(held); }, value);
                m_Database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, column});
            }
        }
    }

    std::string m_Path;
    std::optional<Database> m_Database;
    PreferenceMap m_Stored;
};

PreferenceStore::PreferenceStore(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    m_File = std::make_unique<File>(fmt::format("{}/{}", folder, kFileName));
    m_Copy = std::make_unique<File>(fmt::format("{}/{}", folder, kCopyName));
    // A damaged main file was moved aside by its constructor and counts as missing here.
    const bool isRestoring = !m_File->Exists() && m_Copy->Exists();
    if (isRestoring) {
        Log::Warning("The save is restored from its last good copy.");
    }
    m_Values = isRestoring ? m_Copy->Stored() : m_File->Stored();
    // Does nothing when the values were just read from this file. The copy comes second, so it
    // still holds the last good save if this write throws.
    m_File->Write(m_Values);
    UpdateCopy();
}

// Defaulted here because the unique_ptr members need the complete File. Nothing is flushed:
// changes since the last Flush are lost.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_HasChanges = true;
}

void PreferenceStore::Delete(std::string_view key) {
    // Deleting a key that is not there gives Flush nothing to do.
    m_HasChanges |= m_Values.erase(std::string(key)) > 0;
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    m_HasChanges = true;
}

bool PreferenceStore::Flush() {
    if (!m_HasChanges || !m_File) {
        return true;
    }
    try {
        m_File->Write(m_Values);
    } catch (const DatabaseError& error) {
        Log::Error("The game could not be saved: {}", error.what());
        // The mark stays set, so the next Flush tries again.
        return false;
    }
    m_HasChanges = false;
    UpdateCopy();
    return true;
}

// A failure is just a warning, because the main file already holds the values. Needs a folder,
// since m_Copy is null without one.
void PreferenceStore::UpdateCopy() {
    try {
        m_Copy->Write(m_Values);
    } catch (const DatabaseError& error) {
        Log::Warning("The copy of the save could not be brought up to date: {}", error.what());
    }
}

}  // namespace kelvario
