#include "standins/service/service_context.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvario {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users(user_id TEXT PRIMARY KEY, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scores(group_id TEXT, period INTEGER, user_id TEXT, score REAL NOT NULL,"
    " user_name TEXT, picture_url TEXT, PRIMARY KEY(group_id, period, user_id))",
};

std::optional<std::string> ReadInside(const std::string& folder, std::string_view name) {
    const fs::path relative(name);
    const bool leadsOut = relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0 ||
                          name.find('\0') != std::string_view::npos;
    std::error_code error;
    if (folder.empty() || leadsOut || !fs::is_regular_file(folder / relative, error)) {
        return std::nullopt;
    }
    const std::ifstream file(folder / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return file ? std::optional(std::move(bytes).str()) : std::nullopt;
}

} // namespace

Database& ServiceContext::Data() {
    if (m_Database) {
        return *m_Database;
    }
    std::string path;
    if (!m_Options.folder.empty()) {
        fs::create_directories(m_Options.folder);
        path = fs::path(m_Options.folder) / kDatabaseName;
    }
    try {
        OpenDatabase(path);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw;
        }
        Database::MoveAside(path);
        OpenDatabase(path);
    }
    return *m_Database;
}

void ServiceContext::OpenDatabase(const std::string& path) {
    Database database(path);
    if (database.Run("PRAGMA quick_check(1)").at(0).Text(0) != "ok") {
        throw DatabaseError("The service's database is damaged.", true);
    }
    for (const char* statement : kSchema) {
        database.Run(statement);
    }
    m_Database = std::move(database);
}

std::optional<std::string> ServiceContext::PackagedFile(std::string_view name) const {
    return ReadInside(m_Options.contentFolder, name);
}

std::optional<std::string> ServiceContext::OwnFile(std::string_view name) const {
    return ReadInside(m_Options.folder, name);
}

} // namespace kelvario
